// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Grade.h"

namespace quiz {

unsigned Grade(std::uint8_t rightCount)
{
    if (rightCount >= 11)
        return 5;
    if (rightCount >= 9)
        return 4;
    if (rightCount >= 6)
        return 3;
    return 2;
}

std::string GradeCaption(std::uint8_t rightCount)
{
    return "Оценка: " + std::to_string(Grade(rightCount));
}

} // namespace quiz
