// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StartupToken.h"

#include <QtGlobal>

#include <cstdint>
#include <optional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// What bringing a window to the front asks of an X11 window manager itself,
// where Qt has no word for it. Each returns whether the window is an X11
// window, and so whether it asked: X11WindowRequests.cpp where Qt speaks
// X11, X11WindowRequests_none.cpp elsewhere.

// Restores the window where the desktop minimised it, rolled it up or moved
// it to another workspace, as the user's doing at the time of the click.
bool bringIntoViewOnX11(QWidget &window, const std::optional<std::uint32_t> &time);
// Asks to activate the window at the time of the launcher's click.
bool activateOnX11(QWidget &window, const std::optional<std::uint32_t> &time);
// Tells the launchers that the start with this token has come up.
bool endStartupFeedbackOnX11(QWidget &window, const StartupToken &startup);
