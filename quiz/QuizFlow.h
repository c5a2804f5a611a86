// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QuestionBank.h"
#include "QuestionWindowControls.h"
#include "ResultWindowControls.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quiz {

// The test's progress: which question is shown, how answers are judged and
// recorded, and the result once question 12 has been checked. The windows are
// reached only through their controls' operations.
class QuizFlow
{
public:
    QuizFlow(QuestionWindowControls &questionWindow, ResultWindowControls &resultWindow);

    // What a click on question button n does.
    void ShowQuestion(unsigned number);
    // What a click on Ok does.
    void CheckAnswer();
    // The question window does this when it is created.
    void resetRightCount();

    // The question shown last, 0 before any.
    std::uint8_t QuestionNo() const { return m_questionNo; }
    std::uint8_t RightCount() const { return m_rightCount; }
    // The verdict of question n, empty until it is checked; n is 1..12.
    const std::string &ResultLine(unsigned number) const { return m_resultLines.at(number - 1); }

private:
    std::optional<unsigned> checkedVariant() const;
    void judge(const Question &question);
    void CLEAR();
    void FinishQuiz();
    bool finished() const { return !ResultLine(QuestionBank::Size).empty(); }

    QuestionWindowControls &m_questionWindow;
    ResultWindowControls &m_resultWindow;
    std::uint8_t m_questionNo = 0;
    std::uint8_t m_rightCount = 0;
    std::array<std::string, QuestionBank::Size> m_resultLines;
    // A question is judged once per showing, so repeated clicks on Ok can
    // neither inflate the count of right answers nor overwrite a verdict.
    bool m_awaitingCheck = false;
};

} // namespace quiz
