// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

// What the window manager says of a window on X11, in the properties that
// pagers and task bars read, and what a pager or a launcher asks of it:
// EWMH's names and the start-up notification protocol's messages.
class WindowManagerState
{
public:
    WindowManagerState(xcb_connection_t *connection, xcb_window_t window);

    // The window manager's word on an X11 window that Qt shows; none on
    // other platforms, and none from Qt's offscreen platform, which answers
    // to X11 too with no connection.
    static std::optional<WindowManagerState> of(QWidget &window);

    // A window that the user rolled up shows only its title bar.
    bool isRolledUp() const;

    // Minimised, which the window manager may say before Qt has heard of it,
    // as when a key comes at once after the request.
    bool isMinimised() const;

    // Mapped again, a minimised window is restored where it was (ICCCM's
    // change from the iconic state to the normal one).
    void restore() const;

    void unrollUp() const;

    // The workspace in view, where the window is not, if the user moved it
    // to another; a window on every workspace is on the one in view too.
    std::optional<std::uint32_t> workspaceToMoveTo() const;

    void moveToWorkspace(std::uint32_t workspace) const;

    // The user's last action in the window was at this time of the X
    // server's, which window managers weigh a request to activate it
    // against. Qt keeps the time on a window of its own, which the window
    // names, where it has one.
    void setUserTime(std::uint32_t time) const;

    // Asks to activate the window as an application does at its user's
    // request of that time.
    void activate(std::uint32_t time) const;

    // A message to launchers, as the start-up notification protocol has it
    // sent: in pieces of 20 bytes to the root window, the first marked as
    // the beginning, from a window of the sender's.
    void tellLaunchers(const QByteArray &message) const;

private:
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
    static const Atoms &atoms(xcb_connection_t *connection);

    bool hasState(xcb_atom_t state) const;
    std::vector<std::uint32_t> values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const;
    // A request to the window manager, as EWMH has clients send it.
    void ask(xcb_atom_t type, const std::array<std::uint32_t, 5> &data) const;

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    xcb_window_t m_root;
    const Atoms &m_atoms;
};
