// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowsState.h"

#include "QuizWindows.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

// Reads the widgets once into plain values, so the result stays as it was while the windows go on
// changing, and can be compared with an expected state.
WindowsState WindowsState::of(const QuizWindows &windows)
{
    WindowsState state;
    state.questionRows = windows.questionRows();
    state.currentQuestionRow = windows.questionList()->currentRow();
    state.questionFontSize = windows.questionList()->font().pointSize();
    // Variants are numbered from 1 and the array from 0, hence k - 1.
    for (unsigned k = 1; k <= 4; ++k) {
        state.variantCaptions[k - 1] = windows.variant(k)->text();
        if (windows.variant(k)->isChecked()) {
            // With several checked the last one stays here, and the count gives the fault away:
            // variants 2 and 3 both checked leave 3 here and a count of 2.
            state.checkedVariant = k;
            ++state.checkedVariantCount;
        }
    }
    state.enabledQuestionButtons = windows.enabledQuestionButtons();
    state.resultWindowShown = windows.resultWindow().isVisible();
    state.resultRows = windows.resultRows();
    state.gradeCaption = windows.gradeLabel()->text();
    state.keyboardWindow = keyboardWindowOf(windows);
    return state;
}

unsigned WindowsState::keyboardWindowOf(const QuizWindows &windows)
{
    // This is null when no window of the program is active, which matches neither window and gives
    // 0.
    const QWidget *active = QApplication::activeWindow();
    if (active == &windows.questionWindow())
        return 1;
    return active == &windows.resultWindow() ? 2 : 0;
}

namespace {

// The quotes make an empty text or spaces at its ends visible in a failure message.
std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << '"' << text.toStdString() << '"';
}

std::ostream &operator<<(std::ostream &os, const QStringList &rows)
{
    os << '[';
    for (qsizetype i = 0; i < rows.size(); ++i)
        os << (i ? ", " : "") << rows[i];
    return os << ']';
}

std::ostream &operator<<(std::ostream &os, const QList<unsigned> &numbers)
{
    os << '[';
    for (qsizetype i = 0; i < numbers.size(); ++i)
        os << (i ? ", " : "") << numbers[i];
    return os << ']';
}

std::ostream &operator<<(std::ostream &os, const std::array<QString, 4> &captions)
{
    return os << QStringList(captions.begin(), captions.end());
}

// The operators above must stay declared before this template: they are in an unnamed namespace,
// where lookup by argument type at the call would not find them.
template<typename Field>
void compare(std::ostream &os, const char *name, const Field &actual, const Field &expected)
{
    // Equal fields print nothing, others a line such as "question font size: shown 12, expected
    // 14".
    if (!(actual == expected))
        os << "  " << name << ": shown " << actual << ", expected " << expected << '\n';
}

} // namespace

// Each field of the state has its line here. A field added to the struct joins its defaulted
// comparison by itself, but without a line here two states could differ with nothing printed.
void describeDifferences(const WindowsState &actual, const WindowsState &expected, std::ostream &os)
{
    compare(os, "question rows", actual.questionRows, expected.questionRows);
    compare(os, "current question row", actual.currentQuestionRow, expected.currentQuestionRow);
    compare(os, "question font size", actual.questionFontSize, expected.questionFontSize);
    compare(os, "variant captions", actual.variantCaptions, expected.variantCaptions);
    compare(os, "checked variant", actual.checkedVariant, expected.checkedVariant);
    compare(os, "checked variants", actual.checkedVariantCount, expected.checkedVariantCount);
    compare(os, "enabled question buttons", actual.enabledQuestionButtons, expected.enabledQuestionButtons);
    compare(os, "result window shown", actual.resultWindowShown, expected.resultWindowShown);
    compare(os, "result rows", actual.resultRows, expected.resultRows);
    compare(os, "grade caption", actual.gradeCaption, expected.gradeCaption);
    compare(os, "window with the keyboard", actual.keyboardWindow, expected.keyboardWindow);
}
