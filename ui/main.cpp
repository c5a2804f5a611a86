// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramStyle.h"
#include "ProgramWindows.h"

#include <QApplication>

#include <cstdlib>

namespace {

QtMessageHandler toolkitMessageHandler = nullptr;

// With no display to open, Qt reports a fatal error while the application
// object is created, then aborts with a core dump. The program says what Qt
// said and ends with exit code 1 instead.
void endOnFatalStartError(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    toolkitMessageHandler(type, context, message);
    if (type == QtFatalMsg)
        std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char *argv[])
{
    toolkitMessageHandler = qInstallMessageHandler(endOnFatalStartError);
    QApplication application(argc, argv);
    qInstallMessageHandler(toolkitMessageHandler);

    // Lets Wayland desktops match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.pascalquiz.pascalquiz"));
    useProgramStyle();

    ProgramWindows windows;
    windows.Form1.show();
    return QApplication::exec();
}
