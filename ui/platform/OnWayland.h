// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>

// Whether the windows are Wayland windows, on Qt's own Wayland platform
// ("wayland", "wayland-egl" and the like) rather than X11 windows through
// XWayland: such a window is never told it is minimised, and a maximise
// request from its own title bar reaches the desktop before the window.
inline bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
