// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionTextRehearsal.h"

#include "ListBox.h"
#include "ProgramStyle.h"
#include "QuestionBank.h"

#include <QRadioButton>

QuestionTextRehearsal::QuestionTextRehearsal(ListBox &list,
                                             const std::array<QRadioButton *, quiz::VariantCount> &variants)
    : m_list(list)
    , m_listFont(list.font())
    , m_variants(variants)
{
}

// The last question's rows are laid out at once, as no question empties the
// list after it.
void QuestionTextRehearsal::showQuestion(unsigned number)
{
    m_quiz.ShowQuestion(number);
    if (number == quiz::QuestionBank::Size)
        layOutRows();
}

// A question's rows are drawn in the font the list has once the question is
// shown, which may be set after the rows: so they are laid out when the
// next question empties the list.
void QuestionTextRehearsal::clearQuestionList()
{
    layOutRows();
    m_rows.clear();
}

void QuestionTextRehearsal::addQuestionRow(const std::string &row)
{
    m_rows << QString::fromStdString(row);
}

void QuestionTextRehearsal::layOutRows()
{
    for (const QString &row : std::as_const(m_rows))
        m_list.layOutRowAhead(row, m_listFont);
}

void QuestionTextRehearsal::setQuestionFontSize(int pointSize)
{
    m_listFont.setPointSize(pointSize);
}

void QuestionTextRehearsal::setVariantCaption(unsigned variant, const std::string &caption)
{
    ProgramStyle::layOutCaptionAhead(*m_variants.at(variant - 1), QString::fromStdString(caption));
}
