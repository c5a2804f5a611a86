// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdlib>

namespace {

const QString ProgramName = QStringLiteral("pascal-quiz");

// Usage mistakes end with 2, as command-line tools' do, apart from the 1 of
// a program that could not run.
constexpr int UsageMistake = 2;

// The options that QGuiApplication, QApplication and Qt's X11 platform take
// for themselves, as their documentation lists them, with a value and
// without: the parser knows them only to let them through.
const QStringList QtOptionsWithValue{
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("session"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("display"),
    QStringLiteral("geometry"),
    QStringLiteral("title"),
    QStringLiteral("icon"),
    QStringLiteral("name"),
    QStringLiteral("visual"),
};
const QStringList QtFlags{
    QStringLiteral("reverse"),
    QStringLiteral("widgetcount"),
    QStringLiteral("nograb"),
    QStringLiteral("dograb"),
    QStringLiteral("sync"),
};

void addQtOptions(QCommandLineParser &parser)
{
    for (const QString &name : QtOptionsWithValue) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString &name : QtFlags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

bool isFlag(const QString &name)
{
    return name == QLatin1String("h") || name == QLatin1String("help") || name == QLatin1String("version")
        || QtFlags.contains(name);
}

// The option of this name as the user wrote it, with its dashes and without
// a value given after "=".
QString asWritten(const QString &name, const QStringList &arguments)
{
    static const QRegularExpression option(QStringLiteral("^-{1,2}([^=]+)"));
    for (const QString &argument : arguments) {
        const QRegularExpressionMatch match = option.match(argument);
        if (match.hasMatch() && match.captured(1) == name)
            return match.captured(0);
    }
    return QLatin1String("--") + name;
}

// The parser's own words are English; what went wrong is said again in the
// program's language, from what the parser found: an option it does not
// know, an argument that is no option, a value given to an option that takes
// none, or none given to the last option, which takes one.
QString mistakeIn(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("неизвестный параметр «%1»").arg(asWritten(unknown.constFirst(), arguments));
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().constFirst());
    static const QRegularExpression valueGiven(QStringLiteral("^(-{1,2}([^=]+))="));
    for (const QString &argument : arguments) {
        const QRegularExpressionMatch match = valueGiven.match(argument);
        if (match.hasMatch() && isFlag(match.captured(2)))
            return QStringLiteral("параметр «%1» не принимает значения").arg(match.captured(1));
    }
    return QStringLiteral("после «%1» нужно значение").arg(arguments.constLast());
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are words after a single dash: -display, -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        m_request = Request::Mistake;
        m_mistake = mistakeIn(parser, arguments);
    } else if (parser.isSet(help)) {
        m_request = Request::Usage;
    } else if (parser.isSet(version)) {
        m_request = Request::Version;
    }
    m_displayName = parser.value(QStringLiteral("display"));
}

QString CommandLine::text() const
{
    switch (m_request) {
    case Request::Version:
        return ProgramName + QStringLiteral(" " PASCAL_QUIZ_VERSION "\n");
    case Request::Usage:
        return QStringLiteral("Использование: %1 [ПАРАМЕТР]…\n"
                              "Тест из двенадцати вопросов по основам языка Паскаль.\n"
                              "\n"
                              "  -h, --help   показать эту справку и выйти\n"
                              "  --version    показать версию программы и выйти\n"
                              "\n"
                              "Программа принимает и параметры, общие для всех программ на Qt,\n"
                              "например -platform, -display и -style.\n")
            .arg(ProgramName);
    case Request::Mistake:
        return QStringLiteral("%1: %2; справка: %1 --help\n").arg(ProgramName, m_mistake);
    case Request::Test:
        break;
    }
    return {};
}

int CommandLine::exitCode() const
{
    return m_request == Request::Mistake ? UsageMistake : EXIT_SUCCESS;
}
