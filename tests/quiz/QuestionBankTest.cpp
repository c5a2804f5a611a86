// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exam.h"
#include "QuestionBank.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using quiz::Question;
namespace QuestionBank = quiz::QuestionBank;

namespace {

// Checks the program's question bank against the exam the tests hold, then checks properties of
// the bank by itself. The loops name the question through SCOPED_TRACE, so a failure tells which
// one is at fault. Indents are measured with leadingSpaces, which counts a row made only of spaces
// at its full length.
std::size_t leadingSpaces(const std::string &row)
{
    return row.find_first_not_of(' ') == std::string::npos ? row.size() : row.find_first_not_of(' ');
}

} // namespace

// Every row (each space of it), every caption, the key and the point size,
// of every question, as the exam that the tests hold.
TEST(QuestionBank, EveryQuestionIsTheExamsToTheLetter)
{
    for (unsigned n = 1; n <= Exam::Size; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        const Question &question = QuestionBank::question(n);
        const Exam::Question &expected = Exam::question(n);
        // Compares the rows as whole vectors, so a missing, extra or reordered row fails as well
        // as a changed one.
        EXPECT_EQ(question.PromptLines, expected.rows);
        EXPECT_EQ(question.Variants, expected.variants);
        EXPECT_EQ(question.RightVariant, expected.rightVariant);
        EXPECT_EQ(question.ListFontSize, expected.listFontSize);
    }
}

TEST(QuestionBank, LongIndentsKeepEverySpace)
{
    struct Indent {
        unsigned number;
        std::size_t row;
        std::size_t spaces;
    };
    // Rows count from 0 here: {6, 6, 15} means that the seventh row of question 6 starts with 15
    // spaces.
    for (const auto &[number, row, spaces] : {Indent{6, 6, 15}, Indent{7, 5, 27}, Indent{10, 5, 8}, Indent{11, 5, 5}}) {
        SCOPED_TRACE("question " + std::to_string(number));
        EXPECT_EQ(leadingSpaces(QuestionBank::question(number).PromptLines.at(row)), spaces);
    }
}

TEST(QuestionBank, EveryQuestionIsWellFormed)
{
    for (unsigned n = 1; n <= QuestionBank::Size; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        const Question &question = QuestionBank::question(n);
        EXPECT_EQ(question.Number, n);
        // An assertion that stops the test, because front() below needs at least one row.
        ASSERT_GE(question.PromptLines.size(), 1u);
        EXPECT_LE(question.PromptLines.size(), 7u);
        EXPECT_EQ(leadingSpaces(question.PromptLines.front()), 0u);
        for (const std::string &caption : question.Variants)
            EXPECT_FALSE(caption.empty());
    }
}

TEST(QuestionBank, TwinQuestionsDifferOnlyInTheirRightVariant)
{
    // Each pair shares its captions in the same order, so only the right position tells the two
    // apart when an answer is judged.
    for (const auto &[first, second] : {std::pair{4u, 5u}, std::pair{10u, 11u}}) {
        SCOPED_TRACE("questions " + std::to_string(first) + " and " + std::to_string(second));
        EXPECT_EQ(QuestionBank::question(first).Variants, QuestionBank::question(second).Variants);
        EXPECT_NE(QuestionBank::question(first).RightVariant, QuestionBank::question(second).RightVariant);
    }
}
