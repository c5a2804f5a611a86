// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program's windows cost with none of its logic: both forms built
// from their .ui files in the program's style, the question window shown and
// the result window hidden, as the program starts. Built with PLAIN_FUSION,
// from forms of stock widgets, it is what the same windows cost in stock Qt.
#ifndef PLAIN_FUSION
#include "ProgramStyle.h"
#endif
#include "ui_UTest.h"
#include "ui_Unit2.h"

#include <QApplication>

namespace {

QtMessageHandler toolkitMessageHandler = nullptr;

// The forms connect their buttons to the program's slots by name, and these
// plain windows have none; Qt's warnings about that are dropped.
void dropMissingSlotWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("QObject::connect")))
        toolkitMessageHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
#ifdef PLAIN_FUSION
    QApplication::setStyle(QStringLiteral("Fusion"));
#else
    useProgramStyle();
#endif
    toolkitMessageHandler = qInstallMessageHandler(dropMissingSlotWarnings);

    QWidget questionWindow;
    Ui::TForm1 questionForm;
    questionForm.setupUi(&questionWindow);
    QWidget resultWindow;
    Ui::TForm2 resultForm;
    resultForm.setupUi(&resultWindow);
    qInstallMessageHandler(toolkitMessageHandler);

    questionWindow.show();
    return QApplication::exec();
}
