// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BringToFront.h"

#include "OnWayland.h"

#include <QWidget>

void bringToFront(QWidget &window)
{
    // A window that the user minimised is shown anew, which brings it back
    // on X11 where it was. A Wayland desktop has no request to bring it back,
    // and tells no window that it is minimised: there a window that is not
    // the active one may be, and is shown anew too.
    if (window.isMinimized() || (onWayland() && window.isVisible() && !window.isActiveWindow())) {
        window.hide();
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.show();
    window.raise();
    // Keyboard focus follows, so the keys work in it and a screen reader
    // reads it.
    window.activateWindow();
}
