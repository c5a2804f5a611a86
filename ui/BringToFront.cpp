// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BringToFront.h"

#include "OnWayland.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <optional>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace {

#if QT_CONFIG(xcb)

// What the window manager says of a window on X11, in the properties that
// pagers and task bars read: EWMH's names for them.
class WindowManagerState
{
public:
    WindowManagerState(xcb_connection_t *connection, xcb_window_t window)
        : m_connection(connection)
        , m_window(window)
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
        , m_atoms(atoms(connection))
    {
    }

    // A window that the user rolled up shows only its title bar.
    bool isRolledUp() const { return hasState(m_atoms.shaded); }

    // Minimised, which the window manager may say before Qt has heard of it,
    // as when a key comes at once after the request.
    bool isMinimised() const { return hasState(m_atoms.hidden); }

    // Mapped again, a minimised window is restored where it was (ICCCM's
    // change from the iconic state to the normal one).
    void restore() const
    {
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
    }

    void unrollUp() const { ask(m_atoms.state, {0 /* remove */, m_atoms.shaded, 0, 1 /* by an application */, 0}); }

    // The workspace in view, where the window is not, if the user moved it
    // to another; a window on every workspace is on the one in view too.
    std::optional<std::uint32_t> workspaceToMoveTo() const
    {
        const std::vector<std::uint32_t> current = values(m_root, m_atoms.currentDesktop, XCB_ATOM_CARDINAL);
        const std::vector<std::uint32_t> own = values(m_window, m_atoms.desktop, XCB_ATOM_CARDINAL);
        constexpr std::uint32_t everyWorkspace = 0xFFFFFFFF;
        if (current.empty() || own.empty() || own[0] == current[0] || own[0] == everyWorkspace)
            return std::nullopt;
        return current[0];
    }

    void moveToWorkspace(std::uint32_t workspace) const
    {
        ask(m_atoms.desktop, {workspace, 1 /* by an application */, 0, 0, 0});
    }

    // The user's last action in the window was at this time of the X
    // server's, which window managers weigh a request to activate it
    // against. Qt keeps the time on a window of its own, which the window
    // names, where it has one.
    void setUserTime(std::uint32_t time) const
    {
        const std::vector<std::uint32_t> timeWindow = values(m_window, m_atoms.userTimeWindow, XCB_ATOM_WINDOW);
        xcb_change_property(m_connection,
                            XCB_PROP_MODE_REPLACE,
                            timeWindow.empty() ? m_window : timeWindow[0],
                            m_atoms.userTime,
                            XCB_ATOM_CARDINAL,
                            32,
                            1,
                            &time);
        xcb_flush(m_connection);
    }

    // Asks to activate the window as an application does at its user's
    // request of that time.
    void activate(std::uint32_t time) const { ask(m_atoms.activeWindow, {1 /* by an application */, time, 0, 0, 0}); }

    // A message to launchers, as the start-up notification protocol has it
    // sent: in pieces of 20 bytes to the root window, the first marked as
    // the beginning, from a window of the sender's.
    void tellLaunchers(const QByteArray &message) const
    {
        const QByteArray whole = message + '\0';
        constexpr qsizetype piece = 20;
        for (qsizetype sent = 0; sent < whole.size(); sent += piece) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 8;
            event.window = m_window;
            event.type = sent == 0 ? m_atoms.startupInfoBegin : m_atoms.startupInfo;
            const QByteArray part = whole.mid(sent, piece);
            std::ranges::copy(part, event.data.data8);
            xcb_send_event(
                m_connection, false, m_root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&event));
        }
        xcb_flush(m_connection);
    }

private:
    bool hasState(xcb_atom_t state) const
    {
        const std::vector<xcb_atom_t> states = values(m_window, m_atoms.state, XCB_ATOM_ATOM);
        return std::ranges::find(states, state) != states.end();
    }

    struct Atoms {
        xcb_atom_t state;
        xcb_atom_t shaded;
        xcb_atom_t hidden;
        xcb_atom_t desktop;
        xcb_atom_t currentDesktop;
        xcb_atom_t activeWindow;
        xcb_atom_t userTime;
        xcb_atom_t userTimeWindow;
        xcb_atom_t startupInfoBegin;
        xcb_atom_t startupInfo;
    };

    // The names' atoms, asked for together and kept: an atom stands for its
    // name for as long as the display runs.
    static const Atoms &atoms(xcb_connection_t *connection)
    {
        static const Atoms atoms = [connection] {
            const std::array names{"_NET_WM_STATE",
                                   "_NET_WM_STATE_SHADED",
                                   "_NET_WM_STATE_HIDDEN",
                                   "_NET_WM_DESKTOP",
                                   "_NET_CURRENT_DESKTOP",
                                   "_NET_ACTIVE_WINDOW",
                                   "_NET_WM_USER_TIME",
                                   "_NET_WM_USER_TIME_WINDOW",
                                   "_NET_STARTUP_INFO_BEGIN",
                                   "_NET_STARTUP_INFO"};
            std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
            for (std::size_t i = 0; i < names.size(); ++i)
                cookies.at(i)
                    = xcb_intern_atom(connection, false, std::uint16_t(std::strlen(names.at(i))), names.at(i));
            std::array<xcb_atom_t, names.size()> replies{};
            for (std::size_t i = 0; i < cookies.size(); ++i) {
                const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                    xcb_intern_atom_reply(connection, cookies.at(i), nullptr), &std::free);
                replies.at(i) = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            }
            return Atoms{replies[0],
                         replies[1],
                         replies[2],
                         replies[3],
                         replies[4],
                         replies[5],
                         replies[6],
                         replies[7],
                         replies[8],
                         replies[9]};
        }();
        return atoms;
    }

    std::vector<std::uint32_t> values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const
    {
        const auto cookie = xcb_get_property(m_connection, false, window, property, type, 0, 32);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32)
            return {};
        std::vector<std::uint32_t> result(std::size_t(xcb_get_property_value_length(reply.get())) / 4);
        std::copy_n(
            static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())), result.size(), result.begin());
        return result;
    }

    // A request to the window manager, as EWMH has clients send it.
    void ask(xcb_atom_t type, const std::array<std::uint32_t, 5> &data) const
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = m_window;
        event.type = type;
        std::ranges::copy(data, event.data.data32);
        xcb_send_event(m_connection,
                       false,
                       m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    xcb_window_t m_root;
    const Atoms &m_atoms;
};

// The window manager's word on an X11 window that Qt shows; none on other
// platforms, and none from Qt's offscreen platform, which answers to X11 too
// with no connection.
std::optional<WindowManagerState> windowManagerState(QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.isVisible())
        return std::nullopt;
    return WindowManagerState(connection, xcb_window_t(window.winId()));
}

// A window that a desktop minimised, rolled up or moved to another workspace
// is still shown as far as Qt knows, and raising and activating it may leave
// it where it is: the window manager is asked to restore it, to unroll it and
// to move it to the workspace in view, as a pager asks. It stays where it
// was on the screen. The window manager may say that it is minimised before
// Qt has heard of it, as when a key comes at once after the request. A
// launcher's time of the click is the window's user time before it maps
// again, so that a window manager that keeps windows from taking the focus
// unasked lets it come back in front.
// Returns whether the window is an X11 window.
bool bringIntoViewOnX11(QWidget &window, const std::optional<std::uint32_t> &time)
{
    const auto state = windowManagerState(window);
    if (!state)
        return false;
    if (time)
        state->setUserTime(*time);
    // To the workspace in view first: a window manager restores a window
    // on the workspace where it is.
    if (const auto workspace = state->workspaceToMoveTo())
        state->moveToWorkspace(*workspace);
    if (state->isRolledUp())
        state->unrollUp();
    if (window.isMinimized() || state->isMinimised())
        state->restore();
    return true;
}

// Qt asks to activate a window at the time of the last event it had, which
// may come before the user's click in the launcher: the click's own time is
// asked with instead, where there is one.
bool activateOnX11(QWidget &window, const std::optional<std::uint32_t> &time)
{
    const auto state = windowManagerState(window);
    if (!state || !time)
        return false;
    state->activate(*time);
    return true;
}

bool endStartupFeedbackOnX11(QWidget &window, const StartupToken &startup)
{
    const auto state = windowManagerState(window);
    if (!state || startup.desktopStartupId.isEmpty())
        return false;
    state->tellLaunchers("remove: ID=" + startupNotificationValue(startup.desktopStartupId));
    return true;
}

#else

bool bringIntoViewOnX11(QWidget &, const std::optional<std::uint32_t> &)
{
    return false;
}

bool activateOnX11(QWidget &, const std::optional<std::uint32_t> &)
{
    return false;
}

bool endStartupFeedbackOnX11(QWidget &, const StartupToken &)
{
    return false;
}

#endif

} // namespace

void bringToFront(QWidget &window, const StartupToken &startup)
{
    const std::optional<std::uint32_t> time = startup.timeOfClick();
    // Elsewhere a window that the user minimised is shown anew, which brings
    // it back where it was. A Wayland desktop has no request to bring it
    // back, and tells no window that it is minimised; nor can the program
    // tell whether the window is still the active one, as Qt 6.4 misses the
    // change where a click activates a window that it then minimises at
    // once, the two coming together on a busy computer. There every shown
    // window is shown anew.
    if (!bringIntoViewOnX11(window, time) && (window.isMinimized() || (onWayland() && window.isVisible()))) {
        window.hide();
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.show();
    window.raise();
    // Keyboard focus follows, so the keys work in it and a screen reader
    // reads it. On Wayland the launcher's token is what lets a window be
    // activated: Qt's Wayland platform activates with the one in the
    // environment, where the protocol has a launcher put it.
    if (activateOnX11(window, time))
        return;
    if (onWayland() && !startup.activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", startup.activationToken.toUtf8());
    window.activateWindow();
}

void endStartupFeedback(QWidget &window, const StartupToken &startup)
{
    endStartupFeedbackOnX11(window, startup);
}
