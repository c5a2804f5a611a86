// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedLayout.h"
#include "Exam.h"
#include "MixedRun.h"
#include "QuizWindows.h"

#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace {

using Choices = std::array<std::optional<unsigned>, 12>;

// The variant after the right one, wrapping from 4 to 1: right 2 gives 3, right 4 gives 4 % 4 + 1
// = 1. For a right variant from 1 to 4 the result is in that range too and never equal to it.
unsigned aWrongVariant(unsigned number)
{
    return (Exam::rightVariant(number) % 4) + 1;
}

} // namespace

// Checks the result window mostly by taking the test through clicks in the question window. The
// base class gives each test function, and each data row, its own pair of windows, so no test sees
// the answers of another.
class ResultWindowTest : public QuizWindowsTest
{
    Q_OBJECT

private slots:
    void startsHiddenAndEmptyInItsDesignedPlace();
    void fontsFollowTheDesign();

    void aMixedRunListsEachVerdictAndTheGrade();
    void theGradeFollowsTheRightAnswers_data();
    void theGradeFollowsTheRightAnswers();
    void closingOnlyHidesItAndTheQuestionWindowGoesOn();
    void okAfterTheLastQuestionShowsItAgainUnchanged();
    void okAndReturnBringBackAMinimisedResultWindow();
    void closingTheQuestionWindowEndsTheProgram();

    void everyPossibleVerdictFitsTheList();
    void everyGradeCaptionFitsTheWindow();

private:
    // Takes all twelve questions: number n gets variant choices[n-1], or none.
    void takeTheTest(const Choices &choices) const;
};

void ResultWindowTest::takeTheTest(const Choices &choices) const
{
    for (unsigned n = 1; n <= Exam::Size; ++n) {
        windows->clickQuestionButton(n);
        // An empty choice makes no click, so Ok checks the question with nothing chosen. For
        // question 1 this needs fresh windows, as it keeps a variant that was checked before it.
        if (const std::optional<unsigned> k = choices.at(n - 1))
            windows->clickVariant(*k);
        windows->clickOk();
    }
}

void ResultWindowTest::startsHiddenAndEmptyInItsDesignedPlace()
{
    QVERIFY(!form2().isVisible());
    DesignedLayout::verifyWindow(form2(), DesignedLayout::resultWindow);
    // A failed check inside verifyWindow returns only from that function, so this one has to stop
    // itself.
    if (QTest::currentTestFailed())
        return;
    for (const DesignedLayout::Control &control : DesignedLayout::resultWindowControls) {
        const auto *widget = windows->resultControl<QWidget>(control.name);
        // Geometry is relative to the parent, so the numbers compared next mean the designed place
        // only under the designed parent.
        QCOMPARE(widget->parentWidget()->objectName(), control.parent);
        QCOMPARE(widget->geometry(), control.geometry);
    }

    QCOMPARE(windows->resultList()->count(), 0);
    COMPARE_TEXT(windows->gradeLabel()->text(), QString::fromStdString(Exam::gradeCaptionBeforeResult()));
}

void ResultWindowTest::fontsFollowTheDesign()
{
    const QFont windowFont = form2().font();
    // QFontInfo tells which font is really used, while QFont::family() would repeat the requested
    // name even if another font had replaced it.
    QCOMPARE(QFontInfo(windowFont).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(windowFont.pointSize(), 8);
    QVERIFY(!windowFont.bold());
    QCOMPARE(windows->resultList()->font(), windowFont);

    const QFont gradeFont = windows->gradeLabel()->font();
    QCOMPARE(QFontInfo(gradeFont).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(gradeFont.pointSize(), 24);
    QVERIFY(!gradeFont.bold());
}

void ResultWindowTest::aMixedRunListsEachVerdictAndTheGrade()
{
    takeTheTest(MixedRun::choices);

    QVERIFY(form2().isVisible());
    // A modal result window would block the question window, which must go on taking clicks.
    QVERIFY(!form2().isModal());
    QVERIFY(form1().isVisible());
    QCOMPARE(windows->resultRows(), MixedRun::resultRows);
    COMPARE_TEXT(windows->gradeLabel()->text(), MixedRun::gradeCaption);
}

void ResultWindowTest::theGradeFollowsTheRightAnswers_data()
{
    QTest::addColumn<unsigned>("rightAnswers");
    QTest::addColumn<QString>("caption");

    // Each bound of the scale, and either side of it.
    for (unsigned rightAnswers : {5U, 6U, 8U, 9U, 10U, 11U, 12U}) {
        QTest::addRow("%u right", rightAnswers)
            << rightAnswers << QString::fromStdString(Exam::gradeCaption(Exam::grade(rightAnswers)));
    }
}

// The right answers are spread from the end, so the last question decides
// nothing on its own.
void ResultWindowTest::theGradeFollowsTheRightAnswers()
{
    QFETCH(unsigned, rightAnswers);
    QFETCH(QString, caption);

    Choices choices;
    // The last rightAnswers questions are answered right. With 5 of 12 the test is n > 7:
    // questions 1 to 7 get a wrong variant and 8 to 12 the right one. With 12 it is n > 0, so all
    // are right.
    for (unsigned n = 1; n <= Exam::Size; ++n)
        choices.at(n - 1) = n > Exam::Size - rightAnswers ? Exam::rightVariant(n) : aWrongVariant(n);
    takeTheTest(choices);

    COMPARE_TEXT(windows->gradeLabel()->text(), caption);
    const QStringList rows = windows->resultRows();
    // Checked before the loop, which reads a row for every question with at().
    QCOMPARE(rows.size(), qsizetype(Exam::Size));
    for (unsigned n = 1; n <= Exam::Size; ++n)
        COMPARE_TEXT(rows.at(n - 1), QString::fromStdString(Exam::verdictLine(n, choices.at(n - 1))));
}

void ResultWindowTest::closingOnlyHidesItAndTheQuestionWindowGoesOn()
{
    windows->answerAllRight();
    QVERIFY(form2().isVisible());

    // Closed inside the event loop, because only there can closing a window end the program.
    // stillRunning means that the loop went on until runTheProgram gave up, so this line takes
    // about a second.
    QCOMPARE(QuizWindows::runTheProgram([this] { form2().close(); }), QuizWindows::stillRunning);
    QVERIFY(!form2().isVisible());
    QVERIFY(form1().isVisible());
    QCOMPARE(windows->resultRows().size(), 12);

    // The question window still answers its clicks.
    windows->clickVariant(2);
    QVERIFY(windows->variant(2)->isChecked());
}

void ResultWindowTest::okAfterTheLastQuestionShowsItAgainUnchanged()
{
    windows->answerAllRight();
    // Taken before the window is closed, to compare with what it shows when it comes back.
    const QStringList rows = windows->resultRows();
    QVERIFY(form2().close());

    // A variant chosen after the last question must not be judged: rows and grade stay those of
    // twelve right answers.
    windows->clickVariant(3);
    windows->clickOk();
    QVERIFY(form2().isVisible());
    QCOMPARE(windows->resultRows(), rows);
    COMPARE_TEXT(windows->gradeLabel()->text(), QString::fromStdString(Exam::gradeCaption(5)));

    // Shown already, a further Ok leaves it as it is too.
    windows->clickOk();
    QVERIFY(form2().isVisible());
    QCOMPARE(windows->resultRows(), rows);
}

// Minimised, as a window manager may let the user do although the window
// asks for no minimise button, the window comes back with Ok and Return.
void ResultWindowTest::okAndReturnBringBackAMinimisedResultWindow()
{
    windows->answerAllRight();
    const QStringList rows = windows->resultRows();
    // Ok goes first, then Return; each pass minimises the window anew.
    for (const bool withReturn : {false, true}) {
        // Adds the flag to the current state, so that any other state the window has is kept.
        form2().setWindowState(form2().windowState() | Qt::WindowMinimized);
        QVERIFY(form2().isMinimized());
        if (withReturn) {
            // As a click in the question window gives it the keyboard.
            form1().activateWindow();
            // Activation may arrive later than the call, and the first pass has left the result
            // window active, so wait before pressing the key.
            QVERIFY(QTest::qWaitForWindowActive(&form1()));
            QTest::keyClick(&form1(), Qt::Key_Return);
        } else
            windows->clickOk();
        // Asked separately from isVisible(), which is true for a minimised window as well.
        QVERIFY2(!form2().isMinimized(), withReturn ? "Return left it minimised" : "Ok left it minimised");
        QVERIFY(form2().isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&form2()));
        QCOMPARE(windows->resultRows(), rows);
    }
}

// The result window, still shown, must not keep the program alive.
void ResultWindowTest::closingTheQuestionWindowEndsTheProgram()
{
    windows->answerAllRight();
    QVERIFY(form2().isVisible());

    // 0 shows that the close itself ended the loop; had the program lived on, the timer would have
    // given stillRunning.
    QCOMPARE(QuizWindows::runTheProgram([this] { form1().close(); }), 0);
}

// A line that does not fit would give the list a scroll bar.
void ResultWindowTest::everyPossibleVerdictFitsTheList()
{
    for (unsigned n = 1; n <= Exam::Size; ++n) {
        // k = 0 stands for no answer, so each question is tried in five ways, 12 * 5 = 60 runs in
        // all.
        for (unsigned k = 0; k <= 4; ++k) {
            // A finished test cannot be taken again in the same windows, so every run replaces the
            // pair that init or the run before made.
            windows = std::make_unique<QuizWindows>();
            // Starts with every choice empty, so only question n can be answered and the other
            // rows show their unanswered verdicts.
            Choices choices;
            if (k > 0)
                choices.at(n - 1) = k;
            takeTheTest(choices);

            QListWidget *list = windows->resultList();
            // The list may put off its layout until later; doing it now brings the scroll bars'
            // ranges up to date before they are read.
            list->doItemsLayout();
            const QString where = QStringLiteral("question %1 answered %2").arg(n).arg(k);
            // A maximum of 0 means there is nothing to scroll to, so the rows fit in this
            // direction.
            QVERIFY2(list->horizontalScrollBar()->maximum() == 0, qPrintable(where));
            QVERIFY2(list->verticalScrollBar()->maximum() == 0, qPrintable(where));
        }
    }
}

void ResultWindowTest::everyGradeCaptionFitsTheWindow()
{
    const QRect client = form2().rect();
    // Finds the designed entry by its name, the same one that gradeLabel() looks up in the window.
    const QPoint designedPlace = std::ranges::find(DesignedLayout::resultWindowControls,
                                                   QStringLiteral("Label1"),
                                                   &DesignedLayout::Control::name)
                                     ->geometry.topLeft();
    for (unsigned grade = 2; grade <= 5; ++grade) {
        QLabel *label = windows->gradeLabel();
        // Set directly, since only the size of the caption matters here and no test has to be
        // taken to reach each grade.
        form2().setGradeCaption(Exam::gradeCaption(grade));
        const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());

        const QString where = label->text();
        QCOMPARE(label->pos(), designedPlace);
        // The label must have room for the whole text in its own font, or part of the caption
        // would be cut off; the check after it makes sure that the label has not grown past the
        // window's edge.
        QVERIFY2(label->width() >= text.width() && label->height() >= text.height(), qPrintable(where));
        QVERIFY2(client.contains(label->geometry()), qPrintable(where));
    }
}

// QTEST_MAIN creates the application object before any test runs, which widgets need. The moc file
// is included because the Q_OBJECT class is defined in this source file, and it must follow that
// definition.
QTEST_MAIN(ResultWindowTest)
#include "ResultWindowTest.moc"
