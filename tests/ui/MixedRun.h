// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Exam.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A run of the whole test with right, wrong and unanswered questions, and the
// result that it must give, whichever way the answers are given.
namespace MixedRun {

// The variant chosen for question n at [n - 1], or none.
inline const std::array<std::optional<unsigned>, 12> choices
    = {4, 1, std::nullopt, 3, 2, 4, std::nullopt, 1, 3, 1, 3, 4};

// Its twelve verdict lines and its grade, as the tests' exam words them:
// six right, four wrong, two unanswered, a 3.
inline const QStringList resultRows = [] {
    QStringList rows;
    for (unsigned n = 1; n <= Exam::Size; ++n)
        rows << QString::fromStdString(Exam::verdictLine(n, choices.at(n - 1)));
    return rows;
}();

inline const QString gradeCaption = [] {
    unsigned right = 0;
    for (unsigned n = 1; n <= Exam::Size; ++n)
        right += choices.at(n - 1) == Exam::rightVariant(n) ? 1 : 0;
    return QString::fromStdString(Exam::gradeCaption(Exam::grade(right)));
}();

} // namespace MixedRun
