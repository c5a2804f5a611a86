// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Shows a window in front of the others, with the keyboard, from wherever the
// user or the desktop put it.
void bringToFront(QWidget &window);
