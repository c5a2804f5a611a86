// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultTextRehearsal.h"

#include "Grade.h"
#include "ListBox.h"
#include "ProgramStyle.h"
#include "QuestionBank.h"
#include "VerdictLine.h"

#include <QLabel>

#include <optional>

// Builds each possible text and hands it to the control that will draw it, as a kept layout is
// found again only by the same text, font and dpi.
void rehearseVerdicts(ListBox &verdicts, unsigned question)
{
    const quiz::Question &shown = quiz::QuestionBank::question(question);
    for (unsigned chosen = 0; chosen <= quiz::VariantCount; ++chosen) {
        // 0 stands for no answer, so four variants give five lines: nullopt, then 1 to 4.
        const std::optional<unsigned> answer = chosen == 0 ? std::nullopt : std::optional<unsigned>(chosen);
        verdicts.layOutRowAhead(QString::fromStdString(quiz::VerdictLine(shown, answer)), verdicts.font());
    }
}

void rehearseGrades(QLabel &grade)
{
    // Both ends count: 12 questions give 13 captions, for 0 to 12 right.
    for (unsigned right = 0; right <= quiz::QuestionBank::Size; ++right)
        ProgramStyle::layOutCaptionAhead(grade, QString::fromStdString(quiz::GradeCaption(std::uint8_t(right))));
}
