// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// Words for the user who started the program from a command line, such as
// its version or usage, on standard output, or a mistake, on standard error.
enum class Stream : std::uint8_t {
    Output,
    Error
};
void tellUser(const QString &text, Stream stream);
