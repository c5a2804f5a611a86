// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <ostream>

class QuizWindows;

// Everything a user can see of the program's two windows.
struct WindowsState {
    QStringList questionRows;
    int currentQuestionRow = -1;
    int questionFontSize = 12;
    std::array<QString, 4> variantCaptions;
    unsigned checkedVariant = 0; // 0 when none is checked
    unsigned checkedVariantCount = 0;
    QList<unsigned> enabledQuestionButtons;
    bool resultWindowShown = false;
    QStringList resultRows;
    QString gradeCaption;
    // The window with the keyboard: 1 the question window, 2 the result
    // window, 0 neither.
    unsigned keyboardWindow = 1;

    bool operator==(const WindowsState &) const = default;

    static WindowsState of(const QuizWindows &windows);
    static unsigned keyboardWindowOf(const QuizWindows &windows);
};

// Prints the fields in which two states differ.
void describeDifferences(const WindowsState &actual, const WindowsState &expected, std::ostream &os);
