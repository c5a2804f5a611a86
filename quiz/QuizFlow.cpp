// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuizFlow.h"

#include "Grade.h"
#include "VerdictLine.h"

namespace quiz {

// Two clicks drive the quiz. Showing a question fills the window and arms a single check; Ok then
// judges the checked variant, stores the verdict, unlocks the next number and empties the area.
// The stored verdict of the last question doubles as the end marker: once it is there, Ok only
// shows the result window again. Both controls are held by reference, so they must outlive this
// object.
QuizFlow::QuizFlow(QuestionWindowControls &questionWindow, ResultWindowControls &resultWindow)
    : m_questionWindow(questionWindow)
    , m_resultWindow(resultWindow)
{
}

void QuizFlow::resetRightCount()
{
    // Only the count goes back to 0; recorded verdicts and the question number stay.
    m_rightCount = 0;
}

void QuizFlow::ShowQuestion(unsigned number)
{
    const Question &question = QuestionBank::question(number);
    // Showing question 1 unchecks nothing, so a variant chosen before it was
    // shown stays chosen; every other question starts with none chosen.
    const bool keepsCheckedVariant = number == 1;

    m_questionWindow.clearQuestionList();
    for (const std::string &row : question.PromptLines)
        m_questionWindow.addQuestionRow(row);
    for (unsigned k = 1; k <= VariantCount; ++k) {
        m_questionWindow.setVariantCaption(k, question.variant(k));
        if (!keepsCheckedVariant)
            m_questionWindow.setVariantChecked(k, false);
    }
    if (question.ListFontSize)
        m_questionWindow.setQuestionFontSize(*question.ListFontSize);
    m_questionNo = question.Number;
    m_awaitingCheck = true;
    m_questionWindow.selectFirstQuestionRow();
}

void QuizFlow::CheckAnswer()
{
    if (finished()) {
        // Brings back a result window that was closed; the result stays as it was.
        m_resultWindow.showResultWindow();
        return;
    }
    if (!m_awaitingCheck)
        return;
    // Disarmed until the next ShowQuestion, so another Ok returns early above.
    m_awaitingCheck = false;

    const unsigned number = m_questionNo;
    judge(QuestionBank::question(number));
    m_questionWindow.setQuestionButtonEnabled(number, false);
    if (number < QuestionBank::Size)
        m_questionWindow.setQuestionButtonEnabled(number + 1, true);
    // Must follow judge(), which reads the checked variant that this unchecks.
    CLEAR();
    if (number == QuestionBank::Size)
        FinishQuiz();
}

std::optional<unsigned> QuizFlow::checkedVariant() const
{
    for (unsigned k = 1; k <= VariantCount; ++k) {
        if (m_questionWindow.isVariantChecked(k))
            return k;
    }
    return std::nullopt;
}

void QuizFlow::judge(const Question &question)
{
    const std::optional<unsigned> chosen = checkedVariant();
    // An empty optional never equals a value, so an unanswered question adds nothing.
    if (chosen == question.RightVariant)
        ++m_rightCount;
    // Question 12 lands at index 11, and its non-empty line makes finished() true.
    m_resultLines.at(question.Number - 1) = VerdictLine(question, chosen);
}

void QuizFlow::CLEAR()
{
    m_questionWindow.clearQuestionList();
    for (unsigned k = 1; k <= VariantCount; ++k) {
        m_questionWindow.setVariantCaption(k, {});
        m_questionWindow.setVariantChecked(k, false);
    }
}

void QuizFlow::FinishQuiz()
{
    m_resultWindow.showResultWindow();
    // Rows are appended without clearing the list; finished() keeps this from running twice. A
    // question never checked would give an empty row.
    for (const std::string &line : m_resultLines)
        m_resultWindow.addResultRow(line);
    m_resultWindow.setGradeCaption(GradeCaption(m_rightCount));
}

} // namespace quiz
