// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

inline const QStringList resultRows = {
    QStringLiteral("№1 - ПРАВИЛЬНО!"),
    QStringLiteral("№2 - НЕПРАВИЛЬНО! ДАН ОТВЕТ - 1) 110! ВЕРНЫЙ - 2) 120!"),
    QStringLiteral("№3 - ОТВЕТ НЕ ДАН!"),
    QStringLiteral("№4 - ПРАВИЛЬНО!"),
    QStringLiteral("№5 - НЕПРАВИЛЬНО! ДАН ОТВЕТ - 2) readkey()! ВЕРНЫЙ - 1) writeln()!"),
    QStringLiteral("№6 - ПРАВИЛЬНО!"),
    QStringLiteral("№7 - ОТВЕТ НЕ ДАН!"),
    QStringLiteral("№8 - ПРАВИЛЬНО!"),
    QStringLiteral("№9 - НЕПРАВИЛЬНО! ДАН ОТВЕТ - 3) 81! ВЕРНЫЙ - 4) 0!"),
    QStringLiteral("№10 - ПРАВИЛЬНО!"),
    QStringLiteral("№11 - ПРАВИЛЬНО!"),
    QStringLiteral("№12 - НЕПРАВИЛЬНО! ДАН ОТВЕТ - 4) 90000! ВЕРНЫЙ - 1) 4!"),
};

inline const QString gradeCaption = QStringLiteral("Оценка: 3");

} // namespace MixedRun
