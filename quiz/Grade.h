// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace quiz {

// The mark on the five-point school scale, 2..5, for a count of right answers.
unsigned Grade(std::uint8_t rightCount);

// The grade label's text: "Оценка: " and the grade.
std::string GradeCaption(std::uint8_t rightCount);

} // namespace quiz
