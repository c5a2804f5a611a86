// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QTest>

// Comparisons of texts that fail show the texts as they read: Qt Test's own
// printer writes every Cyrillic letter of a QString as a \u escape.

namespace ReadableText {

inline QByteArray quoted(const QString &text)
{
    return '"' + text.toUtf8() + '"';
}

// What a failed COMPARE_TEXT says, in QCOMPARE's words.
inline QByteArray
difference(const QString &actual, const QString &expected, const char *actualExpression, const char *expectedExpression)
{
    return QByteArray("Compared texts are not the same\n   Actual   (") + actualExpression + "): " + quoted(actual)
        + "\n   Expected (" + expectedExpression + "): " + quoted(expected);
}

} // namespace ReadableText

// QCOMPARE for two texts. Qt Test compares two QStrings in its own library,
// with its own printer, so no overload of toString() reaches them.
#define COMPARE_TEXT(actual, expected)                                                                                 \
    do {                                                                                                               \
        const QString &actualText_ = (actual);                                                                         \
        const QString &expectedText_ = (expected);                                                                     \
        if (actualText_ != expectedText_)                                                                              \
            QFAIL(ReadableText::difference(actualText_, expectedText_, #actual, #expected).constData());               \
    } while (false)

// QCOMPARE of two lists of texts prints the items that differ with the
// toString() of their type's namespace, QString's being the global one. Every
// window test includes this through its helpers, so all of them print a
// QString the same way.
inline char *toString(const QString &text)
{
    return qstrdup(ReadableText::quoted(text).constData());
}
