// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BringToFront.h"

#include "OnWayland.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <optional>

#if QT_CONFIG(xcb)
#include "WindowManagerState.h"
#endif

namespace {

#if QT_CONFIG(xcb)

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
    const auto state = WindowManagerState::of(window);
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
    const auto state = WindowManagerState::of(window);
    if (!state || !time)
        return false;
    state->activate(*time);
    return true;
}

bool endStartupFeedbackOnX11(QWidget &window, const StartupToken &startup)
{
    const auto state = WindowManagerState::of(window);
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
