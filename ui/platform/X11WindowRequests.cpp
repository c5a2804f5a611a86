// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "X11WindowRequests.h"

#include "WindowManagerState.h"

#include <QWidget>

// Such a window is still shown as far as Qt knows, and raising and
// activating it may leave it where it is, so the window manager is asked as
// a pager asks; the window manager may say that it is minimised before Qt
// has heard of it. The click's time is the window's user time before it maps
// again, so that a window manager that keeps windows from taking the focus
// unasked lets it come back in front.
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
