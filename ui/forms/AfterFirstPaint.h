// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <functional>

QT_BEGIN_NAMESPACE
class QObject;
class QWidget;
QT_END_NAMESPACE

// Does `work` once, as soon as the event loop is free after `window` has
// first been painted, unless `owner`, whose work it is, is gone by then:
// work that would otherwise hold up the window's first pixels.
void afterFirstPaint(QWidget &window, QObject &owner, std::function<void()> work);
