// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <functional>

QT_BEGIN_NAMESPACE
class QObject;
class QWidget;
class QWindow;
QT_END_NAMESPACE

// Does `act` with the window's native window once it exists: at once if it
// does, or else as soon as it is made, whether by the window's first show or
// by an early create(). Nothing is done once `context` is gone.
void whenWindowHandleExists(QWidget &window, QObject &context, std::function<void(QWindow &)> act);
