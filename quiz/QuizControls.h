#pragma once

#include <string>

namespace quiz {

// What the quiz needs of the two windows: the question list, the variant
// buttons 1..4 and question buttons 1..12 of the question window, and the
// result window with its list and grade label.
class QuizControls
{
public:
    virtual ~QuizControls() = default;

    virtual void clearQuestionList() = 0;
    virtual void addQuestionRow(const std::string &row) = 0;
    virtual void selectFirstQuestionRow() = 0;
    virtual void setQuestionFontSize(int pointSize) = 0;

    virtual void setVariantCaption(unsigned variant, const std::string &caption) = 0;
    // The variant buttons are one group: checking one unchecks the others.
    virtual void setVariantChecked(unsigned variant, bool checked) = 0;
    virtual bool isVariantChecked(unsigned variant) const = 0;

    virtual void setQuestionButtonEnabled(unsigned number, bool enabled) = 0;

    // Shows the result window without blocking the question window.
    virtual void showResultWindow() = 0;
    virtual void addResultRow(const std::string &row) = 0;
    virtual void setGradeCaption(const std::string &caption) = 0;
};

} // namespace quiz
