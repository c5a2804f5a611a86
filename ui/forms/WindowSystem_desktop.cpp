// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSystem.h"

#include <QWidget>

// On X11 the display server shares the window's image with the program, and
// making it takes a round trip.
bool nativeWindowAheadOfShow()
{
    return true;
}

// A desktop's window manager keeps the windows within the user's reach.
void settle(QWidget & /*questionWindow*/, QWidget & /*resultWindow*/, QWidget & /*okButton*/)
{
}
