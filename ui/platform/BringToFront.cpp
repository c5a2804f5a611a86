// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BringToFront.h"

#include "OnWayland.h"
#include "X11WindowRequests.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <optional>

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
