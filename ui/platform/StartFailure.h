// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's own line, beside Qt's words, when it cannot open a window
// at start: on Linux, the displays it was given to try.
QString startFailureText();
