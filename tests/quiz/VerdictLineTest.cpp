// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exam.h"
#include "QuestionBank.h"
#include "VerdictLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Every question with no variant chosen and with each of its four: right,
// wrong (each wrong variant cited with its caption) and not answered.
TEST(VerdictLine, EachFormReadsExactly)
{
    for (unsigned n = 1; n <= Exam::Size; ++n) {
        for (const std::optional<unsigned> chosen : {std::optional<unsigned>{}, {1U}, {2U}, {3U}, {4U}}) {
            SCOPED_TRACE("question " + std::to_string(n) + ", variant " + (chosen ? std::to_string(*chosen) : "none"));
            EXPECT_EQ(quiz::VerdictLine(quiz::QuestionBank::question(n), chosen), Exam::verdictLine(n, chosen));
        }
    }
}
