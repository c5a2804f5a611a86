// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Keeps a window of fixed size out of the maximised and full-screen states,
// which a desktop may put it in although it offers neither: a title bar that
// Qt draws itself has a maximise button on every window, and a window
// manager's shortcut can make any window fill the screen. The window is
// turned back to its normal state at once, so it stays its designed size.
void keepInNormalState(QWidget &window);
