// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "X11WindowRequests.h"

// With no X11 there is no window manager to ask.
bool bringIntoViewOnX11(QWidget &, const std::optional<std::uint32_t> &)
{
    return false;
}

bool activateOnX11(QWidget &, const std::optional<std::uint32_t> &)
{
    return false;
}

bool endStartupFeedbackOnX11(QWidget &, const StartupToken &)
{
    return false;
}
