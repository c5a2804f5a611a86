// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionTextRehearsal.h"

#include "ListBox.h"
#include "ProgramStyle.h"

#include <QRadioButton>

QuestionTextRehearsal::QuestionTextRehearsal(ListBox &list, const std::array<QRadioButton *, 4> &variants)
    : m_list(list)
    , m_listFont(list.font())
    , m_variants(variants)
{
}

void QuestionTextRehearsal::showNextQuestion()
{
    if (done())
        return;
    m_quiz.ShowQuestion(++m_shown);
    if (done())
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
        m_list.rowLayouts().layOutAhead(row, m_listFont, 0, m_list.devicePixelRatioF());
}

void QuestionTextRehearsal::setQuestionFontSize(int pointSize)
{
    m_listFont.setPointSize(pointSize);
}

// A caption is drawn in its button's font as resolved for the button.
void QuestionTextRehearsal::setVariantCaption(unsigned variant, const std::string &caption)
{
    QRadioButton *button = m_variants.at(variant - 1);
    if (auto *style = qobject_cast<ProgramStyle *>(button->style()))
        style->captionLayouts().layOutAhead(QString::fromStdString(caption),
                                            QFont(button->font(), button),
                                            button->logicalDpiY(),
                                            button->devicePixelRatioF());
}
