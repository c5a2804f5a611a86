// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BringToFront.h"

#include "OnWayland.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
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
        , m_state(atom("_NET_WM_STATE"))
        , m_shaded(atom("_NET_WM_STATE_SHADED"))
        , m_desktop(atom("_NET_WM_DESKTOP"))
        , m_currentDesktop(atom("_NET_CURRENT_DESKTOP"))
    {
    }

    // A window that the user rolled up shows only its title bar.
    bool isRolledUp() const
    {
        const std::vector<xcb_atom_t> states = values(m_window, m_state, XCB_ATOM_ATOM);
        return std::ranges::find(states, m_shaded) != states.end();
    }

    void unrollUp() const { ask(m_state, {0 /* remove */, m_shaded, 0, 1 /* by an application */, 0}); }

    // The workspace in view, where the window is not, if the user moved it
    // to another; a window on every workspace is on the one in view too.
    std::optional<std::uint32_t> workspaceToMoveTo() const
    {
        const std::vector<std::uint32_t> current = values(m_root, m_currentDesktop, XCB_ATOM_CARDINAL);
        const std::vector<std::uint32_t> own = values(m_window, m_desktop, XCB_ATOM_CARDINAL);
        constexpr std::uint32_t everyWorkspace = 0xFFFFFFFF;
        if (current.empty() || own.empty() || own[0] == current[0] || own[0] == everyWorkspace)
            return std::nullopt;
        return current[0];
    }

    void moveToWorkspace(std::uint32_t workspace) const
    {
        ask(m_desktop, {workspace, 1 /* by an application */, 0, 0, 0});
    }

private:
    xcb_atom_t atom(const char *name) const
    {
        const auto cookie = xcb_intern_atom(m_connection, true, std::uint16_t(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::vector<std::uint32_t> values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const
    {
        const auto cookie = xcb_get_property(m_connection, false, window, property, type, 0, 32);
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32)
            return {};
        const auto *begin = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
        return {begin, begin + xcb_get_property_value_length(reply.get()) / 4};
    }

    // A request to the window manager, as EWMH has clients send it.
    void ask(xcb_atom_t type, const std::array<std::uint32_t, 5> &data) const
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = m_window;
        event.type = type;
        std::copy(data.begin(), data.end(), event.data.data32);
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
    xcb_atom_t m_state;
    xcb_atom_t m_shaded;
    xcb_atom_t m_desktop;
    xcb_atom_t m_currentDesktop;
};

// A window that a desktop rolled up or moved to another workspace is still
// shown as far as Qt knows, and raising and activating it leaves it where it
// is: the window manager is asked to unroll it and to move it to the
// workspace in view, as a pager asks. It stays where it was on the screen.
void bringIntoView(QWidget &window)
{
    // Qt's offscreen platform answers to X11 too, with no connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.isVisible())
        return;
    const WindowManagerState state(connection, xcb_window_t(window.winId()));
    if (state.isRolledUp())
        state.unrollUp();
    if (const auto workspace = state.workspaceToMoveTo())
        state.moveToWorkspace(*workspace);
}

#else

void bringIntoView(QWidget &)
{
}

#endif

} // namespace

void bringToFront(QWidget &window)
{
    // A window that the user minimised is shown anew, which brings it back
    // on X11 where it was. A Wayland desktop has no request to bring it back,
    // and tells no window that it is minimised: there a window that is not
    // the active one may be, and is shown anew too.
    if (window.isMinimized() || (onWayland() && window.isVisible() && !window.isActiveWindow())) {
        window.hide();
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    } else {
        bringIntoView(window);
    }
    window.show();
    window.raise();
    // Keyboard focus follows, so the keys work in it and a screen reader
    // reads it.
    window.activateWindow();
}
