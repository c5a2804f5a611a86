// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// On a desktop the windows live among other programs' under a window
// manager; in a browser they have the page to themselves, and nothing but
// the program keeps them within reach. What they do differently for it lies
// in WindowSystem_desktop.cpp and ../browser/WindowSystem_browser.cpp, of
// which the build takes one.

// Whether a window's native window, and the image that it is painted into,
// are best made before the window is first shown: where making them then
// would hold up the window's first pixels.
bool nativeWindowAheadOfShow();

// Fits the program's two windows, once made, to where they live.
void settle(QWidget &questionWindow, QWidget &resultWindow, QWidget &okButton);
