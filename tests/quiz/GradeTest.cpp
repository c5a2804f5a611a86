// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exam.h"
#include "Grade.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(Grade, FollowsTheSchoolScaleForEveryCount)
{
    for (unsigned rightCount = 0; rightCount <= Exam::Size; ++rightCount) {
        SCOPED_TRACE("right answers: " + std::to_string(rightCount));
        EXPECT_EQ(quiz::Grade(std::uint8_t(rightCount)), Exam::grade(rightCount));
        EXPECT_EQ(quiz::GradeCaption(std::uint8_t(rightCount)), Exam::gradeCaption(Exam::grade(rightCount)));
    }
}

// A count past the twelve questions, which the flow never gives, is a 5.
TEST(Grade, ACountPastTheQuestionsIsTheTopGrade)
{
    EXPECT_EQ(quiz::Grade(255), 5u);
}
