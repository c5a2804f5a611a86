// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The windows are laid out to the pixel, so the program draws them in one
// style that looks the same on every desktop. Call it once the application
// object exists.
void useProgramStyle();
