// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowManagerState.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

// Reads a window's state from properties on it and on the root window, and changes it mostly by
// messages to the root that the window manager may act on. Questions go through values(), which
// waits for the server's reply; requests are flushed and return without waiting for any effect, so
// a question asked straight afterwards may still get the old state. Nothing is cached but the
// atoms, which all objects share. The connection is borrowed and must outlive the object.
WindowManagerState::WindowManagerState(xcb_connection_t *connection, xcb_window_t window)
    : m_connection(connection)
    , m_window(window)
    , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    , m_atoms(atoms(connection))
{
}

std::optional<WindowManagerState> WindowManagerState::of(QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // Visibility is tested before winId() is called, since winId() would create a native window
    // for a widget that has none.
    if (!connection || !window.isVisible())
        return std::nullopt;
    return WindowManagerState(connection, xcb_window_t(window.winId()));
}

bool WindowManagerState::isRolledUp() const
{
    return hasState(m_atoms.shaded);
}

bool WindowManagerState::isMinimised() const
{
    return hasState(m_atoms.hidden);
}

void WindowManagerState::restore() const
{
    xcb_map_window(m_connection, m_window);
    // xcb only queues a request; without the flush it could stay in the buffer while the program
    // waits for events.
    xcb_flush(m_connection);
}

void WindowManagerState::unrollUp() const
{
    // The 0 after the atom says that no second state changes with it.
    ask(m_atoms.state, {0 /* remove */, m_atoms.shaded, 0, 1 /* by an application */, 0});
}

std::optional<std::uint32_t> WindowManagerState::workspaceToMoveTo() const
{
    const std::vector<std::uint32_t> current = values(m_root, m_atoms.currentDesktop, XCB_ATOM_CARDINAL);
    const std::vector<std::uint32_t> own = values(m_window, m_atoms.desktop, XCB_ATOM_CARDINAL);
    constexpr std::uint32_t everyWorkspace = 0xFFFFFFFF;
    // Either list is empty where the property isn't set, so both are tested before their first
    // value is read. With 2 in view, a window on 0 gives 2, and one on 2 or on every workspace
    // gives none.
    if (current.empty() || own.empty() || own[0] == current[0] || own[0] == everyWorkspace)
        return std::nullopt;
    return current[0];
}

void WindowManagerState::moveToWorkspace(std::uint32_t workspace) const
{
    ask(m_atoms.desktop, {workspace, 1 /* by an application */, 0, 0, 0});
}

void WindowManagerState::setUserTime(std::uint32_t time) const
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

void WindowManagerState::activate(std::uint32_t time) const
{
    // The 0 after the time stands for the sender's own active window: it names none.
    ask(m_atoms.activeWindow, {1 /* by an application */, time, 0, 0, 0});
}

void WindowManagerState::tellLaunchers(const QByteArray &message) const
{
    // The null byte is part of the message: it tells the receiver that the last piece has come. A
    // text of 41 bytes makes 42, sent as 20, 20 and 2.
    const QByteArray whole = message + '\0';
    constexpr qsizetype piece = 20;
    for (qsizetype sent = 0; sent < whole.size(); sent += piece) {
        // Zeroed anew for each piece, so that a short last one is followed by zeros and not by
        // bytes of the piece before.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        // The same window in each piece lets a receiver put together the pieces of one message
        // when several senders' are mixed.
        event.window = m_window;
        event.type = sent == 0 ? m_atoms.startupInfoBegin : m_atoms.startupInfo;
        const QByteArray part = whole.mid(sent, piece);
        std::ranges::copy(part, event.data.data8);
        xcb_send_event(
            m_connection, false, m_root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&event));
    }
    xcb_flush(m_connection);
}

bool WindowManagerState::hasState(xcb_atom_t state) const
{
    const std::vector<xcb_atom_t> states = values(m_window, m_atoms.state, XCB_ATOM_ATOM);
    return std::ranges::find(states, state) != states.end();
}

const WindowManagerState::Atoms &WindowManagerState::atoms(xcb_connection_t *connection)
{
    // Runs once, on the first call, with that call's connection; later calls get the same atoms
    // whatever connection they pass. Being static, they outlive the references that objects keep
    // to them.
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
        // All the requests go out before any reply is awaited, so the ten names cost about one
        // round trip to the server, not ten.
        for (std::size_t i = 0; i < names.size(); ++i)
            cookies.at(i) = xcb_intern_atom(connection, false, std::uint16_t(std::strlen(names.at(i))), names.at(i));
        std::array<xcb_atom_t, names.size()> replies{};
        for (std::size_t i = 0; i < cookies.size(); ++i) {
            const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                xcb_intern_atom_reply(connection, cookies.at(i), nullptr), &std::free);
            // A name whose request failed gets no atom, and the others are still usable.
            replies.at(i) = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        // Filled by position: the order of the names above must be that of the members of Atoms,
        // or a question would read the wrong property.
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

std::vector<std::uint32_t> WindowManagerState::values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const
{
    // Reads at most 32 values of four bytes each. A property of another type than the one asked
    // for comes back with no data, and so as an empty list.
    const auto cookie = xcb_get_property(m_connection, false, window, property, type, 0, 32);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(m_connection, cookie, nullptr), &std::free);
    // An unset property has format 0, so it ends here as an empty list, as does a failed request.
    if (!reply || reply->format != 32)
        return {};
    // The length is in bytes: 12 bytes make 3 values.
    std::vector<std::uint32_t> result(std::size_t(xcb_get_property_value_length(reply.get())) / 4);
    std::copy_n(static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())), result.size(), result.begin());
    return result;
}

void WindowManagerState::ask(xcb_atom_t type, const std::array<std::uint32_t, 5> &data) const
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = m_window;
    event.type = type;
    std::ranges::copy(data, event.data.data32);
    // The event goes to the root window, where the window manager listens with these masks; the
    // window it concerns is named only inside the event.
    xcb_send_event(m_connection,
                   false,
                   m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}
