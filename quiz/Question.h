// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

inline constexpr unsigned VariantCount = 4;

// One built-in question. Texts are UTF-8; an empty prompt row is a blank row
// of the question list, and leading spaces indent program fragments.
struct Question {
    std::uint8_t Number;
    std::vector<std::string> PromptLines;
    std::array<std::string, VariantCount> Variants;
    unsigned RightVariant;
    // Point size for the question list; question 1 leaves the list's font as it is.
    std::optional<int> ListFontSize;

    const std::string &variant(unsigned k) const { return Variants.at(k - 1); }
};

} // namespace quiz
