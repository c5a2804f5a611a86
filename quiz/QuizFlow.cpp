#include "QuizFlow.h"

#include "Grade.h"
#include "VerdictLine.h"

namespace quiz {

QuizFlow::QuizFlow(QuizControls &controls)
    : m_controls(controls)
{
}

void QuizFlow::resetRightCount()
{
    m_rightCount = 0;
}

void QuizFlow::ShowQuestion(unsigned number)
{
    const Question &question = QuestionBank::question(number);
    // Question 1 can only come first, so the original never unchecked the
    // variants for it: a variant checked before it was shown stays checked.
    const bool keepsCheckedVariant = number == 1;

    m_controls.clearQuestionList();
    for (const std::string &row : question.PromptLines)
        m_controls.addQuestionRow(row);
    for (unsigned k = 1; k <= VariantCount; ++k) {
        m_controls.setVariantCaption(k, question.variant(k));
        if (!keepsCheckedVariant)
            m_controls.setVariantChecked(k, false);
    }
    if (question.ListFontSize)
        m_controls.setQuestionFontSize(*question.ListFontSize);
    m_questionNo = question.Number;
    m_awaitingCheck = true;
    m_controls.selectFirstQuestionRow();
}

void QuizFlow::CheckAnswer()
{
    if (finished()) {
        // Brings back a result window that was closed; the result stays as it was.
        m_controls.showResultWindow();
        return;
    }
    if (!m_awaitingCheck)
        return;
    m_awaitingCheck = false;

    const unsigned number = m_questionNo;
    judge(QuestionBank::question(number));
    m_controls.setQuestionButtonEnabled(number, false);
    if (number < QuestionBank::Size)
        m_controls.setQuestionButtonEnabled(number + 1, true);
    CLEAR();
    if (number == QuestionBank::Size)
        FinishQuiz();
}

std::optional<unsigned> QuizFlow::checkedVariant() const
{
    for (unsigned k = 1; k <= VariantCount; ++k) {
        if (m_controls.isVariantChecked(k))
            return k;
    }
    return std::nullopt;
}

void QuizFlow::judge(const Question &question)
{
    const std::optional<unsigned> chosen = checkedVariant();
    if (chosen == question.RightVariant)
        ++m_rightCount;
    m_resultLines.at(question.Number - 1) = VerdictLine(question, chosen);
}

void QuizFlow::CLEAR()
{
    m_controls.clearQuestionList();
    for (unsigned k = 1; k <= VariantCount; ++k) {
        m_controls.setVariantCaption(k, {});
        m_controls.setVariantChecked(k, false);
    }
}

void QuizFlow::FinishQuiz()
{
    m_controls.showResultWindow();
    for (const std::string &line : m_resultLines)
        m_controls.addResultRow(line);
    m_controls.setGradeCaption(GradeCaption(m_rightCount));
}

} // namespace quiz
