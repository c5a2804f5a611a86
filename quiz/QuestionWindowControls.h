// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quiz {

// What the quiz needs of the question window: its question list, the variant
// buttons 1..4 and the question buttons 1..12.
class QuestionWindowControls
{
public:
    virtual ~QuestionWindowControls() = default;

    virtual void clearQuestionList() = 0;
    virtual void addQuestionRow(const std::string &row) = 0;
    virtual void selectFirstQuestionRow() = 0;
    virtual void setQuestionFontSize(int pointSize) = 0;

    virtual void setVariantCaption(unsigned variant, const std::string &caption) = 0;
    // The variant buttons are one group: checking one unchecks the others.
    virtual void setVariantChecked(unsigned variant, bool checked) = 0;
    virtual bool isVariantChecked(unsigned variant) const = 0;

    virtual void setQuestionButtonEnabled(unsigned number, bool enabled) = 0;
};

} // namespace quiz
