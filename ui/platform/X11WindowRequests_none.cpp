// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "X11WindowRequests.h"

// With no X11 there is no window manager to ask.
bool bringIntoViewOnX11(QWidget & /*window*/, const std::optional<std::uint32_t> & /*time*/)
{
    return false;
}

bool activateOnX11(QWidget & /*window*/, const std::optional<std::uint32_t> & /*time*/)
{
    return false;
}

bool endStartupFeedbackOnX11(QWidget & /*window*/, const StartupToken & /*startup*/)
{
    return false;
}
