// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Click.h"
#include "WindowsState.h"

#include <array>

// The rules of the test, written out afresh from what a user is promised:
// what each click must do to what the windows show. Only the questions' texts
// come from the program; the answer key, the font sizes, the judging, the
// verdict lines, the unlocking and the grade are this model's own.
class ReferenceModel
{
public:
    ReferenceModel();

    void apply(const Click &click);

    const WindowsState &expected() const { return m_shown; }
    bool programEnded() const { return m_programEnded; }
    // The question button a user would take next; 12 once none is unlocked.
    unsigned unlockedQuestionButton() const { return m_unlocked ? m_unlocked : 12; }
    unsigned questionsChecked() const { return m_questionsChecked; }

private:
    void pressKey(const Click &key);
    void showQuestion(unsigned number);
    void checkAnswer();
    void clearQuestionArea();
    void finish();
    void hideResultWindow();
    QString verdict(unsigned number) const;

    WindowsState m_shown;
    unsigned m_question = 0; // the question in the area, 0 before any
    bool m_awaitingCheck = false;
    unsigned m_unlocked = 1; // 0 once question 12 is checked
    unsigned m_questionsChecked = 0;
    unsigned m_rightAnswers = 0;
    std::array<QString, 12> m_verdicts;
    bool m_programEnded = false;
};
