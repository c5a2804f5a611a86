// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Gives the keyboard back to `to` each time `window` is hidden while `to` is
// on the screen. A window manager does so itself; in a session with none,
// nothing would, and the keys would do nothing until a click.
void returnKeyboardOnHide(QWidget &window, QWidget &to);
