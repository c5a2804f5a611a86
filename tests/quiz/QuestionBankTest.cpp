// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerKey.h"
#include "QuestionBank.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using quiz::Question;
namespace QuestionBank = quiz::QuestionBank;

namespace {

struct ExpectedRows {
    unsigned number;
    std::vector<std::string> rows;
};

// The questions whose rows are easy to get wrong: blank rows, rows that carry
// a program fragment, and long runs of leading spaces.
const std::vector<ExpectedRows> trickyQuestions = {
    {2,
     {"Чему равно значение X после выполнения пос-ти операторов:",
      "",
      "",
      " X:=5;",
      " Y:=X*2;",
      " X:= Y*Y+Y;",
      " X:=X+Y;"}},
    {6,
     {"Чему будет равен x после выполнения франмента программы:",
      "",
      "",
      " a:=3;",
      " b:=4;",
      " if a>=b then x:=a*b",
      "               else x:=a-b;"}},
    {7,
     {"Чему будет равен x после выполнения франмента программы:",
      "",
      "",
      "a:=9; b:=8; c:=2;",
      "if (a>b) and (b>c) then x:=2*a+b+c",
      "                           else x:=a-b+c;"}},
    {8,
     {"Чему равно значение F после выполнения фрагмента, если N=9:",
      "",
      " Case N of",
      " 0..5: F:=N*N;",
      " 6..10: F:=2*N",
      " else F:=0;",
      " end;"}},
    {9,
     {"Чему равно значение F после выполнения фрагмента, если N=50:",
      "",
      " Case N of",
      " 0..5: F:=N*N;",
      " 6..10: F:=2*N",
      " else F:=0;",
      " end;"}},
    {10,
     {"Чему равно значение i после выполнения фрагмента:",
      "",
      " i:=0;",
      " n := 10;",
      " while i<=n do",
      "        i:=i+1;"}},
    {11,
     {"Чему равно значение i после выполнения фрагмента:",
      "",
      " i:=0;",
      " n := 10;",
      " repeat",
      "     i:=i+1;",
      " until i >= n;"}},
    {12, {"Сколько раз выполнится тело цикла?", "", "for i:=-1 to 2 do;"}},
};

std::size_t leadingSpaces(const std::string &row)
{
    return row.find_first_not_of(' ') == std::string::npos ? row.size() : row.find_first_not_of(' ');
}

} // namespace

TEST(QuestionBank, TrickyQuestionsHaveTheirRowsExactly)
{
    for (const auto &[number, rows] : trickyQuestions) {
        SCOPED_TRACE("question " + std::to_string(number));
        EXPECT_EQ(QuestionBank::question(number).PromptLines, rows);
    }
}

TEST(QuestionBank, LongIndentsKeepEverySpace)
{
    struct Indent {
        unsigned number;
        std::size_t row;
        std::size_t spaces;
    };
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
        ASSERT_GE(question.PromptLines.size(), 1u);
        EXPECT_LE(question.PromptLines.size(), 7u);
        EXPECT_EQ(leadingSpaces(question.PromptLines.front()), 0u);
        EXPECT_EQ(question.ListFontSize, AnswerKey::listFontSize(n));
        for (const std::string &caption : question.Variants)
            EXPECT_FALSE(caption.empty());
    }
}

TEST(QuestionBank, RightVariantsAreTheKeys)
{
    for (unsigned n = 1; n <= QuestionBank::Size; ++n) {
        SCOPED_TRACE("question " + std::to_string(n));
        EXPECT_EQ(QuestionBank::question(n).RightVariant, AnswerKey::rightVariant(n));
    }
}

TEST(QuestionBank, FirstQuestionReadsAsItIsShownFirst)
{
    const Question &first = QuestionBank::question(1);
    EXPECT_EQ(first.PromptLines, std::vector<std::string>{"Какой тип не существует в Паскале?"});
    EXPECT_EQ(first.Variants, (std::array<std::string, 4>{"Real", "Boolean", "Integer", "Nat"}));
}

TEST(QuestionBank, TwinQuestionsDifferOnlyInTheirRightVariant)
{
    for (const auto &[first, second] : {std::pair{4u, 5u}, std::pair{10u, 11u}}) {
        SCOPED_TRACE("questions " + std::to_string(first) + " and " + std::to_string(second));
        EXPECT_EQ(QuestionBank::question(first).Variants, QuestionBank::question(second).Variants);
        EXPECT_NE(QuestionBank::question(first).RightVariant, QuestionBank::question(second).RightVariant);
    }
}
