// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Click.h"
#include "Exam.h"
#include "QuizWindows.h"
#include "ReferenceModel.h"
#include "WindowsState.h"

#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <rapidcheck.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

constexpr std::size_t clicksPerSequence = 80;

// A row that the list has, counted round from the top.
void clickRowRound(QListWidget *list, unsigned row)
{
    clickRow(list, int(row % unsigned(list->count())));
}

// Presses Tab until the keyboard focus is on a control of the kind that the
// step names, which it must reach, then Space. A variant reached is told to
// the model.
void pressSpaceOn(const QuizWindows &windows, Click &key)
{
    const auto reached = [&windows, &key](QWidget *focused) {
        switch (key.target) {
        case Click::Target::SpaceOnQuestionButton:
            return windows.enabledQuestionButtons().size() == 1
                && focused == windows.questionButton(windows.enabledQuestionButtons().front());
        case Click::Target::SpaceOnVariant:
            return qobject_cast<QRadioButton *>(focused) != nullptr;
        default:
            return focused == windows.okButton();
        }
    };
    for (int presses = 0; presses < 25 && !reached(QApplication::focusWidget()); ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *focused = QApplication::focusWidget();
    if (!reached(focused)) {
        if (key.target == Click::Target::SpaceOnQuestionButton && windows.enabledQuestionButtons().isEmpty())
            return;
        RC_FAIL("Tab never brought the keyboard focus to the control");
    }
    if (key.target == Click::Target::SpaceOnVariant)
        key.index = focused->objectName().mid(2).toUInt();
    QTest::keyClick(focused, Qt::Key_Space);
}

// Gives the window the keyboard, as a window manager does when the user
// clicks in it, where it has not got it: the platform the tests run on has
// no window manager.
void clickForward(QWidget &window)
{
    if (QApplication::activeWindow() == &window)
        return;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        RC_FAIL("a click never brought the window forward");
}

// Presses the key where the window's keyboard focus is, once a click has
// brought the window forward if another has the keyboard; a hidden window
// takes no keys.
void pressKey(const QuizWindows &windows, Click &key)
{
    QWidget &window = key.window == 1 ? static_cast<QWidget &>(windows.questionWindow()) : windows.resultWindow();
    if (!window.isVisible())
        return;
    clickForward(window);
    if (key.target >= Click::Target::SpaceOnQuestionButton) {
        pressSpaceOn(windows, key);
        return;
    }
    static const std::map<Click::Target, Qt::Key> keys{{Click::Target::Return, Qt::Key_Return},
                                                       {Click::Target::KeypadEnter, Qt::Key_Enter},
                                                       {Click::Target::Tab, Qt::Key_Tab},
                                                       {Click::Target::Backtab, Qt::Key_Backtab},
                                                       {Click::Target::Escape, Qt::Key_Escape}};
    const bool digit = key.target == Click::Target::Digit || key.target == Click::Target::KeypadDigit;
    const Qt::Key pressed = digit ? Qt::Key(Qt::Key_0 + key.index) : keys.at(key.target);
    const bool keypad = key.target == Click::Target::KeypadDigit || key.target == Click::Target::KeypadEnter;
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &window, pressed, keypad ? Qt::KeypadModifier : Qt::NoModifier);
}

// Does to the real windows what the click says, as a user could: a hidden
// window cannot be clicked, and closing the question window ends the program.
// Returns the program's exit code for that last one.
std::optional<int> perform(const QuizWindows &windows, const ReferenceModel &model, Click &click)
{
    switch (click.target) {
    case Click::Target::QuestionButton:
        clickForward(windows.questionWindow());
        windows.clickQuestionButton(click.index);
        break;
    case Click::Target::UnlockedQuestionButton:
        clickForward(windows.questionWindow());
        windows.clickQuestionButton(model.unlockedQuestionButton());
        break;
    case Click::Target::Variant:
        clickForward(windows.questionWindow());
        windows.clickVariant(click.index);
        break;
    case Click::Target::Ok:
        clickForward(windows.questionWindow());
        windows.clickOk();
        break;
    case Click::Target::QuestionListRow:
        clickForward(windows.questionWindow());
        if (windows.questionList()->count() > 0)
            clickRowRound(windows.questionList(), click.index);
        else
            QTest::mouseClick(windows.questionList()->viewport(), Qt::LeftButton);
        break;
    case Click::Target::ResultListRow:
        if (!windows.resultWindow().isVisible())
            break;
        clickForward(windows.resultWindow());
        if (windows.resultList()->count() > 0)
            clickRowRound(windows.resultList(), click.index);
        break;
    case Click::Target::CloseResultWindow:
        if (windows.resultWindow().isVisible())
            windows.resultWindow().close();
        break;
    case Click::Target::CloseQuestionWindow:
        return QuizWindows::runTheProgram([&windows] { windows.questionWindow().close(); });
    default:
        pressKey(windows, click);
        break;
    }
    return std::nullopt;
}

void require(bool holds, const std::string &failure)
{
    if (!holds)
        RC_FAIL(failure);
}

std::string describeStep(std::size_t step, const Click &click)
{
    std::ostringstream os;
    os << "after step " << step + 1 << " (";
    showValue(click, os);
    os << "):\n";
    return os.str();
}

// What must hold of the program's own state behind the windows, whatever the
// clicks were: the windows are compared with the model above, but the quiz's
// count of right answers and its verdicts are not shown until the end.
void checkInvariants(const quiz::QuizFlow &quiz, const std::string &where)
{
    unsigned checked = 0;
    unsigned judgedRight = 0;
    for (unsigned n = 1; n <= 12; ++n) {
        const std::string &line = quiz.ResultLine(n);
        if (line.empty())
            continue;
        require(checked == n - 1, where + "question " + std::to_string(n) + " was checked before the one before it");
        ++checked;
        judgedRight += line == Exam::verdictLine(n, Exam::rightVariant(n)) ? 1 : 0;
    }
    require(quiz.RightCount() == judgedRight, where + "the count of right answers does not match the verdicts");
    require(quiz.QuestionNo() <= std::min(checked + 1, 12U), where + "a question past the next one was shown");
}

} // namespace

class ClickSequenceTest : public QuizWindowsTest
{
    Q_OBJECT

private slots:
    void anySequenceOfClicksFollowsTheRules();
};

void ClickSequenceTest::anySequenceOfClicksFollowsTheRules()
{
    const bool passed = rc::check("any sequence of clicks and keys on either window follows the rules", [this] {
        std::vector<Click> clicks = *clickSequence(clicksPerSequence);
        // Fresh windows for each sequence, and no others, so that closing the
        // question window is what ends the program. The last sequence's go
        // first: its result window, hidden as it goes, would hand the
        // keyboard to its question window.
        windows.reset();
        windows = std::make_unique<QuizWindows>();
        ReferenceModel model;
        for (std::size_t step = 0; step < clicks.size(); ++step) {
            const std::optional<int> exitCode = perform(*windows, model, clicks[step]);
            model.apply(clicks[step]);
            const std::string where = describeStep(step, clicks[step]);
            if (model.programEnded()) {
                RC_TAG(model.questionsChecked() == 12 ? "closed the program after the result"
                                                      : "closed the program before the result");
                require(exitCode == 0, where + "the program did not end with exit code 0");
                return;
            }

            // The program hands the keyboard on through the window system,
            // which may take a moment; the comparison below tells of a
            // window that never gets it.
            const auto keyboardWhereExpected = [this, &model] {
                return WindowsState::keyboardWindowOf(*windows) == model.expected().keyboardWindow;
            };
            static_cast<void>(QTest::qWaitFor(keyboardWhereExpected, 2000));
            const WindowsState shown = WindowsState::of(*windows);
            if (!(shown == model.expected())) {
                std::ostringstream differences;
                describeDifferences(shown, model.expected(), differences);
                RC_FAIL(where + differences.str());
            }
            checkInvariants(windows->questionWindow().quiz(), where);
        }
        RC_TAG(model.questionsChecked() == 12 ? "reached the result" : "ran out of clicks before the result");
    });
    QVERIFY(passed);
}

QTEST_MAIN(ClickSequenceTest)
#include "ClickSequenceTest.moc"
