// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Grade.h"

#include <gtest/gtest.h>

#include <cstdint>

// Pins the grade at both edges of each band and the exact caption built from it. Counts 0 to 5
// give 2, 6 to 8 give 3, 9 and 10 give 4, and from 11 on it is 5. The 255 case is the largest
// value the count type holds, and it still gives 5.
TEST(Grade, FollowsTheSchoolScaleAtEveryBoundary)
{
    struct Case {
        std::uint8_t rightCount;
        unsigned grade;
    };
    for (const auto &[rightCount, grade] : {Case{0, 2},
                                            Case{5, 2},
                                            Case{6, 3},
                                            Case{8, 3},
                                            Case{9, 4},
                                            Case{10, 4},
                                            Case{11, 5},
                                            Case{12, 5},
                                            Case{255, 5}}) {
        // Names the failing count, since EXPECT_EQ lets the loop go on.
        SCOPED_TRACE("right answers: " + std::to_string(rightCount));
        EXPECT_EQ(quiz::Grade(rightCount), grade);
    }
}

TEST(Grade, CaptionIsTheWordAndOneDigit)
{
    EXPECT_EQ(quiz::GradeCaption(0), "Оценка: 2");
    EXPECT_EQ(quiz::GradeCaption(9), "Оценка: 4");
    EXPECT_EQ(quiz::GradeCaption(12), "Оценка: 5");
}
