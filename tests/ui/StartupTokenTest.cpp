// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupToken.h"

#include <QTest>

// What the program reads of a launcher's start-up identifier, and how it
// writes the identifier back in the message that ends the launcher's busy
// cursor, as plain logic.
class StartupTokenTest : public QObject
{
    Q_OBJECT

private slots:
    void theClicksTimeIsReadFromTheEnd_data();
    void theClicksTimeIsReadFromTheEnd();
    void valuesAreQuotedWhereTheyWouldEndTheMessage_data();
    void valuesAreQuotedWhereTheyWouldEndTheMessage();
    void theTokenTravelsInThePlatformData();
};

void StartupTokenTest::theClicksTimeIsReadFromTheEnd_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<qint64>("time");

    // A time of 0 is valid, so a missing one needs a value outside the unsigned range. The column
    // is 64 bits wide to hold both -1 and 4294967295.
    constexpr qint64 none = -1;
    QTest::newRow("a launcher's") << QStringLiteral("xfce4-panel-1234-pc-pascal-quiz-0_TIME4567") << qint64(4567);
    QTest::newRow("the time 0") << QStringLiteral("id_TIME0") << qint64(0);
    QTest::newRow("the largest time") << QStringLiteral("id_TIME4294967295") << qint64(4294967295);
    // One more than the largest 32-bit value must give no time at all, rather than wrap round to
    // 0.
    QTest::newRow("past 32 bits") << QStringLiteral("id_TIME4294967296") << none;
    QTest::newRow("no time") << QStringLiteral("id-without-one") << none;
    QTest::newRow("no digits") << QStringLiteral("id_TIME") << none;
    // Digits count only where they run to the very end: text after them, even a single letter as
    // in the next row, leaves no time.
    QTest::newRow("not at the end") << QStringLiteral("id_TIME12_more") << none;
    QTest::newRow("not a number") << QStringLiteral("id_TIME12a") << none;
    QTest::newRow("no identifier") << QString() << none;
}

void StartupTokenTest::theClicksTimeIsReadFromTheEnd()
{
    QFETCH(QString, identifier);
    QFETCH(qint64, time);
    const std::optional<std::uint32_t> read = StartupToken{identifier, {}}.timeOfClick();
    // No real time can be mistaken for the -1 put in place of an empty result, as the value read
    // is unsigned.
    QCOMPARE(read ? qint64(*read) : qint64(-1), time);
}

void StartupTokenTest::valuesAreQuotedWhereTheyWouldEndTheMessage_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("plain") << QStringLiteral("pc-1234_TIME5") << QByteArray("pc-1234_TIME5");
    QTest::newRow("a space") << QStringLiteral("pc 1234") << QByteArray(R"("pc 1234")");
    // A quote inside brings both changes: a backslash before it and quotes round the whole value.
    QTest::newRow("a quote") << QStringLiteral(R"(pc"1234)") << QByteArray(R"("pc\"1234")");
    QTest::newRow("a backslash") << QStringLiteral(R"(pc\1234)") << QByteArray(R"("pc\\1234")");
    // The backslash becomes two and the quote gains one of its own, which makes three in a row
    // before the quote. Escaping the quote first and the backslashes after would double the added
    // one too.
    QTest::newRow("all three") << QStringLiteral(R"(a \"b)") << QByteArray(R"("a \\\"b")");
    // Letters outside ASCII need no quotes and go out as UTF-8, here two bytes for each of the
    // four letters.
    QTest::newRow("not ASCII") << QStringLiteral("тест") << QByteArray("тест");
}

void StartupTokenTest::valuesAreQuotedWhereTheyWouldEndTheMessage()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, written);
    QCOMPARE(startupNotificationValue(value), written);
}

void StartupTokenTest::theTokenTravelsInThePlatformData()
{
    const StartupToken token{QStringLiteral("pc_TIME7"), QStringLiteral("wayland-token")};
    // The token goes through the map and back, so the writing and the reading side must agree on
    // the keys. Both fields are filled with different texts, which would show a swap.
    const StartupToken carried = StartupToken::fromPlatformData(token.platformData());
    QCOMPARE(carried.desktopStartupId, token.desktopStartupId);
    QCOMPARE(carried.activationToken, token.activationToken);
    // An empty token adds no entries, not even empty ones.
    QVERIFY(StartupToken{}.platformData().isEmpty());
}

// No application object is made, so these tests run without a display, and what they call must not
// need one.
QTEST_APPLESS_MAIN(StartupTokenTest)
#include "StartupTokenTest.moc"
