// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

QT_BEGIN_NAMESPACE
class QObject;
class QWidget;
QT_END_NAMESPACE

// How long after a window's first paint the program waits before it does the
// work that makes later clicks quick: long enough for the window to be on the
// screen and the display server done with it (work started at once holds
// that up), far shorter than a user takes to make the first click.
inline constexpr std::chrono::milliseconds idleTimeAfterFirstPaint{100};

// Does `work` once, idleTimeAfterFirstPaint after `window` is first painted,
// unless `owner`, whose work it is, is gone by then.
void whenIdleAfterFirstPaint(QWidget &window, QObject &owner, std::function<void()> work);

// Does `turn` with 0, 1, ... up to `turns` - 1, each in its own pass of the
// event loop, so that a click that comes meanwhile waits for one turn at
// most; no more turns are taken once `owner` is gone.
void inTurns(QObject &owner, int turns, std::function<void(int)> turn);
