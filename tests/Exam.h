// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The exam as the tests expect it, and what the result window says of it,
// read from tests/exam.txt, which is built into each test program: what a
// test holds the program to, never the program's own bank or rules. The
// file is read at the first call; a mistake in it ends the program with a
// message that names its line.
namespace Exam {

inline constexpr unsigned Size = 12;

struct Question {
    unsigned number = 0;
    std::vector<std::string> rows;
    std::array<std::string, 4> variants;
    unsigned rightVariant = 0;
    // Point size the rows are set in; none where the list keeps its own.
    std::optional<int> listFontSize;
};

// Question 1 to Size.
const Question &question(unsigned number);

inline unsigned rightVariant(unsigned number)
{
    return question(number).rightVariant;
}

inline std::optional<int> listFontSize(unsigned number)
{
    return question(number).listFontSize;
}

// The result window's line for a question, with the variant chosen, if any.
std::string verdictLine(unsigned number, std::optional<unsigned> chosenVariant);

// The title of "question-window" or "result-window".
std::string title(const std::string &window);

// The school grade for a count of right answers, and its line.
unsigned grade(unsigned rightAnswers);
std::string gradeCaption(unsigned grade);
// The grade's line before the result window has shown a result.
std::string gradeCaptionBeforeResult();

} // namespace Exam
