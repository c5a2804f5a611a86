// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceModel.h"

#include "Exam.h"

#include <optional>

ReferenceModel::ReferenceModel()
{
    m_shown.enabledQuestionButtons = {1};
    m_shown.gradeCaption = QString::fromStdString(Exam::gradeCaptionBeforeResult());
}

// A click in a window gives it the keyboard, as a window manager does, before
// the program handles it; the result window, once shown, has it, and where
// it is closed, the question window has it back.
void ReferenceModel::apply(const Click &click)
{
    switch (click.target) {
    case Click::Target::QuestionButton:
    case Click::Target::UnlockedQuestionButton:
    case Click::Target::Variant:
    case Click::Target::Ok:
    case Click::Target::QuestionListRow:
        m_shown.keyboardWindow = 1;
        break;
    default:
        break;
    }
    switch (click.target) {
    case Click::Target::QuestionButton:
        if (click.index == m_unlocked)
            showQuestion(click.index);
        break;
    case Click::Target::UnlockedQuestionButton:
        if (m_unlocked)
            showQuestion(m_unlocked);
        break;
    case Click::Target::Variant:
        m_shown.checkedVariant = click.index;
        m_shown.checkedVariantCount = 1;
        break;
    case Click::Target::Ok:
        checkAnswer();
        break;
    case Click::Target::QuestionListRow:
        if (!m_shown.questionRows.isEmpty())
            m_shown.currentQuestionRow = int(click.index % m_shown.questionRows.size());
        break;
    case Click::Target::ResultListRow:
        if (m_shown.resultWindowShown)
            m_shown.keyboardWindow = 2;
        break;
    case Click::Target::CloseResultWindow:
        hideResultWindow();
        break;
    case Click::Target::CloseQuestionWindow:
        m_programEnded = true;
        break;
    default:
        pressKey(click);
        break;
    }
}

// A digit chooses its variant, as a click on it does, and Return or Enter
// checks, as Ok does, wherever the question window's keyboard focus is;
// Space presses the control that has the focus, as a click does; Escape
// closes the result window. The Tab keys only move the focus. Keys in a
// hidden window are never pressed, and in the result window no other does
// anything. A key meant for the window without the keyboard is pressed once
// a click has brought that window forward.
void ReferenceModel::pressKey(const Click &key)
{
    if (key.window == 2) {
        if (!m_shown.resultWindowShown)
            return;
        m_shown.keyboardWindow = 2;
        if (key.target == Click::Target::Escape)
            hideResultWindow();
        return;
    }
    m_shown.keyboardWindow = 1;
    switch (key.target) {
    case Click::Target::Digit:
    case Click::Target::KeypadDigit:
        apply(Click{Click::Target::Variant, key.index});
        break;
    case Click::Target::Return:
    case Click::Target::KeypadEnter:
    case Click::Target::SpaceOnOk:
        checkAnswer();
        break;
    case Click::Target::SpaceOnQuestionButton:
        apply(Click{Click::Target::UnlockedQuestionButton});
        break;
    case Click::Target::SpaceOnVariant:
        apply(Click{Click::Target::Variant, key.index});
        break;
    default:
        break;
    }
}

void ReferenceModel::showQuestion(unsigned number)
{
    const Exam::Question &q = Exam::question(number);
    m_shown.questionRows.clear();
    for (const std::string &row : q.rows)
        m_shown.questionRows << QString::fromStdString(row);
    m_shown.currentQuestionRow = 0;
    for (unsigned k = 1; k <= 4; ++k)
        m_shown.variantCaptions[k - 1] = QString::fromStdString(q.variants.at(k - 1));
    if (const std::optional<int> size = Exam::listFontSize(number))
        m_shown.questionFontSize = *size;
    // Question 1 keeps a variant checked before it; every later one starts with none.
    if (number != 1) {
        m_shown.checkedVariant = 0;
        m_shown.checkedVariantCount = 0;
    }
    m_question = number;
    m_awaitingCheck = true;
}

void ReferenceModel::checkAnswer()
{
    if (m_unlocked == 0) {
        m_shown.resultWindowShown = true;
        m_shown.keyboardWindow = 2;
        return;
    }
    if (!m_awaitingCheck)
        return;
    m_awaitingCheck = false;

    if (m_shown.checkedVariant == Exam::rightVariant(m_question))
        ++m_rightAnswers;
    m_verdicts[m_question - 1] = verdict(m_question);
    ++m_questionsChecked;
    m_unlocked = m_question < 12 ? m_question + 1 : 0;
    m_shown.enabledQuestionButtons = m_unlocked ? QList<unsigned>{m_unlocked} : QList<unsigned>{};
    clearQuestionArea();
    if (m_unlocked == 0)
        finish();
}

QString ReferenceModel::verdict(unsigned number) const
{
    const unsigned chosen = m_shown.checkedVariant;
    return QString::fromStdString(Exam::verdictLine(number, chosen ? std::optional<unsigned>(chosen) : std::nullopt));
}

void ReferenceModel::clearQuestionArea()
{
    m_shown.questionRows.clear();
    m_shown.currentQuestionRow = -1;
    m_shown.variantCaptions = {};
    m_shown.checkedVariant = 0;
    m_shown.checkedVariantCount = 0;
}

void ReferenceModel::finish()
{
    m_shown.resultWindowShown = true;
    m_shown.keyboardWindow = 2;
    m_shown.resultRows = QStringList(m_verdicts.begin(), m_verdicts.end());
    m_shown.gradeCaption = QString::fromStdString(Exam::gradeCaption(Exam::grade(m_rightAnswers)));
}

void ReferenceModel::hideResultWindow()
{
    m_shown.resultWindowShown = false;
    m_shown.keyboardWindow = 1;
}
