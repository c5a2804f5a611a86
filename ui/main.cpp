// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AfterFirstPaint.h"
#include "CommandLine.h"
#include "OnWayland.h"
#include "OneTestPerSession.h"
#include "ProgramStyle.h"
#include "ProgramWindows.h"
#include "StartFailure.h"
#include "StartupToken.h"
#include "Terminal.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler toolkitMessageHandler = nullptr;

// Where the program cannot start, Qt reports a fatal error and then aborts
// with a core dump: with no display to open, while the application object
// is created, and with a platform that has no screen, when the first window
// is shown. Until the question window is on its way to the screen, the
// program says what Qt said, then in a line of its own what it needs, and
// ends with exit code 1 instead.
void endOnFatalStartError(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    toolkitMessageHandler(type, context, message);
    if (type == QtFatalMsg) {
        tellUser(startFailureText(), Stream::Error);
        std::_Exit(EXIT_FAILURE);
    }
}

// The icon at each of its sizes, read as PNG alone: a reader left to find
// the format itself would load every image-format plugin to ask it.
QIcon programIcon()
{
    QIcon icon;
    for (const QFileInfo &size : QDir(QStringLiteral(":/icon")).entryInfoList()) {
        QImageReader reader(size.filePath(), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine commandLine(argumentsOf(argc, argv));
    if (commandLine.request() != CommandLine::Request::Test) {
        tellUser(commandLine.text(),
                 commandLine.request() == CommandLine::Request::Mistake ? Stream::Error : Stream::Output);
        return commandLine.exitCode();
    }
    // Taken before Qt, which takes the launcher's identifier for the first
    // window it shows: a start that shows none hands it to the running test.
    const StartupToken startup = StartupToken::fromEnvironment();
    toolkitMessageHandler = qInstallMessageHandler(endOnFatalStartError);
    QApplication application(argc, argv);
    OneTestPerSession session(commandLine.displayName());
    if (!session.claim(startup))
        return EXIT_SUCCESS;

    // Lets Wayland desktops match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.pascalquiz.pascalquiz"));
    useProgramStyle();

    ProgramWindows windows;
    QObject::connect(&session, &OneTestPerSession::anotherStart, &windows.Form1, [&windows](const StartupToken &token) {
        windows.bringToFront(token);
    });
    windows.show();
    qInstallMessageHandler(toolkitMessageHandler);
    // On X11 each window carries the icon itself, read once the question
    // window is on the screen, so that reading it holds up no first pixels.
    afterFirstPaint(windows.Form1, windows.Form1, [] { QApplication::setWindowIcon(programIcon()); });
    const int status = QApplication::exec();
    // Qt 6.4's Wayland platform may wait for ever, as it closes its
    // connection, for its event thread, which waits in turn for a read of
    // the main thread's that never comes: about one exit in twenty on two
    // busy cores. The windows are closed and the program keeps nothing, so
    // on Wayland it ends here, and a later start finds no test that no
    // longer answers.
    if (onWayland()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
