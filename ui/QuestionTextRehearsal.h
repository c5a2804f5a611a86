// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QuestionWindowControls.h"
#include "QuizFlow.h"
#include "ResultWindowControls.h"

#include <QFont>
#include <QStringList>

#include <array>

QT_BEGIN_NAMESPACE
class QRadioButton;
QT_END_NAMESPACE
class ListBox;

// Shows every question, in order, to a stand-in for the question window
// that only lays out the question's rows and variant captions in the fonts
// the window will draw them in, and draws them once off the screen. Its
// layouts are kept, so that showing a question afterwards shapes no text
// and makes no image of a glyph. The quiz itself shows the questions,
// so the stand-in gets the very texts and list font sizes the window gets.
class QuestionTextRehearsal final : private quiz::QuestionWindowControls, private quiz::ResultWindowControls
{
public:
    QuestionTextRehearsal(ListBox &list, const std::array<QRadioButton *, quiz::VariantCount> &variants);

    // Shows a question; call it for each question in turn, 1 to 12.
    void showQuestion(unsigned number);

private:
    void clearQuestionList() override;
    void addQuestionRow(const std::string &row) override;
    void selectFirstQuestionRow() override {}
    void setQuestionFontSize(int pointSize) override;
    void layOutRows();
    void setVariantCaption(unsigned variant, const std::string &caption) override;
    void setVariantChecked(unsigned /*variant*/, bool /*checked*/) override {}
    bool isVariantChecked(unsigned /*variant*/) const override { return false; }
    void setQuestionButtonEnabled(unsigned /*number*/, bool /*enabled*/) override {}

    // Showing a question never reaches the result window.
    void showResultWindow() override {}
    void addResultRow(const std::string & /*row*/) override {}
    void setGradeCaption(const std::string & /*caption*/) override {}

    ListBox &m_list;
    QFont m_listFont;
    QStringList m_rows;
    std::array<QRadioButton *, quiz::VariantCount> m_variants;
    quiz::QuizFlow m_quiz{*this, *this};
};
