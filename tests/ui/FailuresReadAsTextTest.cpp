// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadableText.h"

#include <QStringList>
#include <QTest>

// Fails on purpose: its test passes when the failure shows the Russian texts
// as they read.
class FailuresReadAsTextTest : public QObject
{
    Q_OBJECT

private slots:
    void differentTexts() { COMPARE_TEXT(QStringLiteral("Оценка: 4"), QStringLiteral("Оценка: 5")); }
    void differentRows()
    {
        QCOMPARE(QStringList({QStringLiteral("№1 - ПРАВИЛЬНО!")}), QStringList({QStringLiteral("№1 - ОТВЕТ НЕ ДАН!")}));
    }
};

QTEST_GUILESS_MAIN(FailuresReadAsTextTest)
#include "FailuresReadAsTextTest.moc"
