// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeControls.h"

#include <gtest/gtest.h>

// Fails on purpose: its test passes when the failure shows the Russian texts
// as they read.
TEST(FailuresReadAsText, DifferentWindows)
{
    FakeUi shown;
    shown.gradeCaption = "Оценка: 4";
    FakeUi expected;
    expected.gradeCaption = "Оценка: 5";
    EXPECT_EQ(shown, expected);
}

TEST(FailuresReadAsText, DifferentTexts)
{
    EXPECT_EQ(std::string("№1 - ПРАВИЛЬНО!"), std::string("№1 - ОТВЕТ НЕ ДАН!"));
}
