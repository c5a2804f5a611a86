// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor that the program's start-up and memory are measured against: what
// any Qt 6 Widgets program pays to show a window with one line of text.
#include <QApplication>
#include <QLabel>
#ifdef Q_OS_WASM
#include <QFontDatabase>
#endif

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
#ifdef Q_OS_WASM
    // In a browser Qt has no font but those a program carries: the floor
    // carries the program's.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
#endif
    QLabel label(QStringLiteral("Тест"));
    label.show();
    return QApplication::exec();
}
