// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionBank.h"
#include "VerdictLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Compares whole verdict lines, built from the real questions, with text written out in full. Each
// row gives a question, the variant chosen or none, and the line expected, so a change to a
// caption in the bank can fail here too.
struct Case {
    unsigned question;
    std::optional<unsigned> chosen;
    std::string line;
};

// Questions 4 and 5 are both answered with variant 3, "read()", yet only the first is right; 10
// and 11 do the same with "10".
const std::vector<Case> cases = {
    {1, 4, "№1 - ПРАВИЛЬНО!"},
    {1, 1, "№1 - НЕПРАВИЛЬНО! ДАН ОТВЕТ - 1) Real! ВЕРНЫЙ - 4) Nat!"},
    {4, 3, "№4 - ПРАВИЛЬНО!"},
    {5, 3, "№5 - НЕПРАВИЛЬНО! ДАН ОТВЕТ - 3) read()! ВЕРНЫЙ - 1) writeln()!"},
    {9, 1, "№9 - НЕПРАВИЛЬНО! ДАН ОТВЕТ - 1) 18! ВЕРНЫЙ - 4) 0!"},
    {10, 3, "№10 - НЕПРАВИЛЬНО! ДАН ОТВЕТ - 3) 10! ВЕРНЫЙ - 1) 11!"},
    {11, 3, "№11 - ПРАВИЛЬНО!"},
    {12, 4, "№12 - НЕПРАВИЛЬНО! ДАН ОТВЕТ - 4) 90000! ВЕРНЫЙ - 1) 4!"},
    {12, std::nullopt, "№12 - ОТВЕТ НЕ ДАН!"},
    {3, std::nullopt, "№3 - ОТВЕТ НЕ ДАН!"},
};

} // namespace

TEST(VerdictLine, EachFormReadsExactly)
{
    for (const auto &[question, chosen, line] : cases) {
        // The expected line names its own question, which is enough to find the failing row.
        SCOPED_TRACE(line);
        EXPECT_EQ(quiz::VerdictLine(quiz::QuestionBank::question(question), chosen), line);
    }
}
