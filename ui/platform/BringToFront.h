// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StartupToken.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Shows a window in front of the others, with the keyboard, from wherever the
// user or the desktop put it; as the user's own doing at the time of the
// launcher's token, where a later start of the program hands one on.
void bringToFront(QWidget &window, const StartupToken &startup = {});

// Tells the launcher that the start with this token has come up, so that its
// busy cursor ends: on X11, where the launcher waits for that word.
void endStartupFeedback(QWidget &window, const StartupToken &startup);
