// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayKey.h"
#include "ReadableText.h"

#include <QTest>

// Two starts find each other by their display's key: each spelling of one
// display gives one key, and another display another.
class DisplayKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void x11Spellings_data();
    void x11Spellings();
    void waylandSockets_data();
    void waylandSockets();
};

// Qt Test runs this slot before x11Spellings() and then calls that once for each row.
void DisplayKeyTest::x11Spellings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    QTest::newRow(":10") << QStringLiteral(":10") << QStringLiteral(":10");
    // The screen number after the dot is dropped: screens 0 and 1 of display 10 share one key.
    QTest::newRow(":10.0") << QStringLiteral(":10.0") << QStringLiteral(":10");
    QTest::newRow(":10.1") << QStringLiteral(":10.1") << QStringLiteral(":10");
    QTest::newRow("unix:10") << QStringLiteral("unix:10") << QStringLiteral(":10");
    QTest::newRow("unix/:10") << QStringLiteral("unix/:10") << QStringLiteral(":10");
    // Both the protocol and the host part spelled "unix" go, and the screen number with them.
    QTest::newRow("unix/unix:10.0") << QStringLiteral("unix/unix:10.0") << QStringLiteral(":10");
    // A named host stays in the key, so this is not the local ":10".
    QTest::newRow("localhost:10, over TCP") << QStringLiteral("localhost:10") << QStringLiteral("localhost:10");
    QTest::newRow("localhost:10.0") << QStringLiteral("localhost:10.0") << QStringLiteral("localhost:10");
    QTest::newRow("host:2") << QStringLiteral("school-server:2") << QStringLiteral("school-server:2");
    // Unlike "unix/", the "tcp/" prefix is kept, which makes this key differ from the row before.
    QTest::newRow("tcp/host:2") << QStringLiteral("tcp/school-server:2") << QStringLiteral("tcp/school-server:2");
    // Text that has no display number to find comes back unchanged.
    QTest::newRow("no colon") << QStringLiteral("nonsense") << QStringLiteral("nonsense");
}

void DisplayKeyTest::x11Spellings()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    COMPARE_TEXT(DisplayKey::x11(name), key);
}

void DisplayKeyTest::waylandSockets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    // A bare name is looked for in the runtime folder; a full path, as in the next row, stands by
    // itself.
    QTest::newRow("a name") << QStringLiteral("wayland-1") << QStringLiteral("/run/user/1000/wayland-1");
    QTest::newRow("a path") << QStringLiteral("/tmp/kiosk/wayland-1") << QStringLiteral("/tmp/kiosk/wayland-1");
    // Doubled slashes and "." steps are removed, so that one socket has one spelling.
    QTest::newRow("a path spelled otherwise")
        << QStringLiteral("/tmp//kiosk/./wayland-1") << QStringLiteral("/tmp/kiosk/wayland-1");
    // This must give the key of the first row, since both mean the same socket.
    QTest::newRow("the runtime folder's socket by its path")
        << QStringLiteral("/run/user/1000/wayland-1") << QStringLiteral("/run/user/1000/wayland-1");
}

void DisplayKeyTest::waylandSockets()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    // The folder ends in a slash here, yet the expected key has just one before the name.
    COMPARE_TEXT(DisplayKey::wayland(name, QStringLiteral("/run/user/1000/")), key);
}

// No application object is created, so the key functions must work without one.
QTEST_APPLESS_MAIN(DisplayKeyTest)
#include "DisplayKeyTest.moc"
