// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

// The tests' own key to the twelve questions, written apart from the bank so
// that a wrong right variant or font size in it fails: every test that needs
// these facts reads them here.
namespace AnswerKey {

struct Entry {
    unsigned rightVariant;
    // Point size the question's rows are set in; question 1 keeps the list's own.
    std::optional<int> listFontSize;
};

inline constexpr std::array<Entry, 12> entries = {{
    {4, std::nullopt},
    {2, 8},
    {3, 8},
    {3, 12},
    {1, 12},
    {4, 8},
    {1, 8},
    {1, 8},
    {4, 8},
    {1, 8},
    {3, 8},
    {1, 12},
}};

inline unsigned rightVariant(unsigned number)
{
    return entries.at(number - 1).rightVariant;
}

inline std::optional<int> listFontSize(unsigned number)
{
    return entries.at(number - 1).listFontSize;
}

} // namespace AnswerKey
