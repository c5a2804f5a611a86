// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"
#include "ReadableText.h"

#include <QTest>

// The command line read as plain logic, with no display: every option that
// Qt documents for QGuiApplication, QApplication and its X11 platform is
// handed to Qt, with its value or without; the program's own options are
// answered; and each kind of mistake is named in Russian.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data: that one fills a
    // table first, and the test then runs once for every row. Renaming one of a pair without the
    // other breaks the link.
    void qtsOptionsAreHandedToQt_data();
    void qtsOptionsAreHandedToQt();
    void theProgramsOwnOptionsAreAnswered_data();
    void theProgramsOwnOptionsAreAnswered();
    void mistakesAreNamed_data();
    void mistakesAreNamed();
    void theDisplayIsTakenAsGiven_data();
    void theDisplayIsTakenAsGiven();
};

namespace {

// Names are kept without dashes, because the rows below add them in different spellings. A name
// added here gains three accepted rows, such as "-style x", "-style=x" and "--style x", and one
// mistake row where the value is left out.
const QStringList qtOptionsWithValue = QStringLiteral("platform platformpluginpath platformtheme plugin qmljsdebugger "
                                                      "qwindowgeometry qwindowicon qwindowtitle session "
                                                      "style stylesheet display geometry title icon name visual")
                                           .split(QLatin1Char(' '));
// Each of these gives one accepted row, as in "-sync", and one mistake row, as in "-sync=1".
const QStringList qtFlags = QStringLiteral("reverse widgetcount nograb dograb sync").split(QLatin1Char(' '));

// Puts the program's name first, as in a real argument list, so that the rows hold only what the
// user types after it.
QStringList started(const QStringList &arguments)
{
    return QStringList{QStringLiteral("pascal-quiz")} + arguments;
}

// Wraps the part that differs between mistakes in the fixed text around it. The closing newline
// belongs to the expected text, since mistakesAreNamed() compares the whole of it.
QString mistake(const QString &what)
{
    return QStringLiteral("pascal-quiz: %1; справка: pascal-quiz --help\n").arg(what);
}

} // namespace

void CommandLineTest::qtsOptionsAreHandedToQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const QString &name : qtOptionsWithValue) {
        // The value stands as an argument of its own here. Were it not taken together with its
        // option, "x" would count as a superfluous argument and the request would be a Mistake.
        QTest::addRow("-%s value", qPrintable(name)) << QStringList{QLatin1Char('-') + name, QStringLiteral("x")};
        QTest::addRow("-%s=value", qPrintable(name)) << QStringList{QLatin1Char('-') + name + QStringLiteral("=x")};
        QTest::addRow("--%s value", qPrintable(name)) << QStringList{QStringLiteral("--") + name, QStringLiteral("x")};
    }
    for (const QString &name : qtFlags)
        QTest::addRow("-%s", qPrintable(name)) << QStringList{QLatin1Char('-') + name};
    // Reading has to go on after each kind of option: "abc" belongs to -session, -sync takes
    // nothing, and -style carries its value after the equals sign.
    QTest::newRow("several") << QStringList{
        QStringLiteral("-session"), QStringLiteral("abc"), QStringLiteral("-sync"), QStringLiteral("-style=fusion")};
}

void CommandLineTest::qtsOptionsAreHandedToQt()
{
    QFETCH(QStringList, arguments);
    const CommandLine commandLine(started(arguments));
    // An option meant for Qt leaves the program with nothing to answer, so the request is the same
    // as for a plain start.
    QCOMPARE(commandLine.request(), CommandLine::Request::Test);
    QCOMPARE(commandLine.exitCode(), 0);
}

void CommandLineTest::theProgramsOwnOptionsAreAnswered_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Request>("request");
    // Just the first line is held to an exact text, so the rest of the help can be reworded
    // without touching these rows.
    QTest::addColumn<QString>("firstLine");

    const QString usage = QStringLiteral("Использование: pascal-quiz [ПАРАМЕТР]…");
    // The macro has to expand to a string literal, because it is joined to the one before it at
    // compile time.
    const QString version = QStringLiteral("pascal-quiz " PASCAL_QUIZ_VERSION);
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << CommandLine::Request::Usage << usage;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << CommandLine::Request::Usage << usage;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << CommandLine::Request::Version << version;
    QTest::newRow("-version") << QStringList{QStringLiteral("-version")} << CommandLine::Request::Version << version;
    // "xcb" must be consumed as the value of -platform, and the program's own option still found
    // behind it.
    QTest::newRow("after Qt's options") << QStringList{QStringLiteral("-platform"),
                                                       QStringLiteral("xcb"),
                                                       QStringLiteral("--version")}
                                        << CommandLine::Request::Version << version;
}

void CommandLineTest::theProgramsOwnOptionsAreAnswered()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Request, request);
    QFETCH(QString, firstLine);
    const CommandLine commandLine(started(arguments));
    QCOMPARE(commandLine.request(), request);
    COMPARE_TEXT(commandLine.text().section(QLatin1Char('\n'), 0, 0), firstLine);
    // Checked separately, because section() above cuts the text at its first newline and drops it.
    QVERIFY(commandLine.text().endsWith(QLatin1Char('\n')));
    QCOMPARE(commandLine.exitCode(), 0);
}

void CommandLineTest::mistakesAreNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");

    QTest::newRow("an unknown option") << QStringList{QStringLiteral("--bogus")}
                                       << mistake(QStringLiteral("неизвестный параметр «--bogus»"));
    // The message names the option with the dashes as typed but without its value: "-bogus=1" is
    // reported as «-bogus».
    QTest::newRow("an unknown option, one dash")
        << QStringList{QStringLiteral("-bogus=1")} << mistake(QStringLiteral("неизвестный параметр «-bogus»"));
    QTest::newRow("an argument") << QStringList{QStringLiteral("answers.txt")}
                                 << mistake(QStringLiteral("лишний аргумент «answers.txt»"));
    QTest::newRow("a value for --version") << QStringList{QStringLiteral("--version=2")}
                                           << mistake(QStringLiteral("параметр «--version» не принимает значения"));
    QTest::newRow("a value for -h") << QStringList{QStringLiteral("-h=1")}
                                    << mistake(QStringLiteral("параметр «-h» не принимает значения"));
    for (const QString &name : qtFlags) {
        QTest::addRow("a value for -%s", qPrintable(name))
            << QStringList{QLatin1Char('-') + name + QStringLiteral("=1")}
            << mistake(QStringLiteral("параметр «-%1» не принимает значения").arg(name));
    }
    // The option is the last argument, so nothing follows that could serve as its value.
    for (const QString &name : qtOptionsWithValue) {
        QTest::addRow("no value for -%s", qPrintable(name))
            << QStringList{QLatin1Char('-') + name} << mistake(QStringLiteral("после «-%1» нужно значение").arg(name));
    }
}

void CommandLineTest::mistakesAreNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    const CommandLine commandLine(started(arguments));
    QCOMPARE(commandLine.request(), CommandLine::Request::Mistake);
    COMPARE_TEXT(commandLine.text(), text);
    // A mistake ends with 2, which tells a calling script apart from the 0 of an answered --help
    // or --version.
    QCOMPARE(commandLine.exitCode(), 2);
}

void CommandLineTest::theDisplayIsTakenAsGiven_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");

    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("-display :5") << QStringList{QStringLiteral("-display"), QStringLiteral(":5")}
                                 << QStringLiteral(":5");
    // Everything after the equals sign is the display, so the colon and the ".0" must come through
    // unchanged.
    QTest::newRow("-display=:5.0") << QStringList{QStringLiteral("-display=:5.0")} << QStringLiteral(":5.0");
    QTest::newRow("--display host:2") << QStringList{QStringLiteral("--display"), QStringLiteral("host:2")}
                                      << QStringLiteral("host:2");
}

void CommandLineTest::theDisplayIsTakenAsGiven()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    COMPARE_TEXT(CommandLine(started(arguments)).displayName(), display);
}

// This main creates no application object, so the tests here can't rely on one, for example by
// opening windows.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
