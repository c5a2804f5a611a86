// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedLayout.h"
#include "Exam.h"
#include "QuizWindows.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <array>
#include <initializer_list>
#include <memory>

namespace {

// Drives the question window by clicks and compares its layout, fonts, captions and button states
// with the design and with the exam's own texts. The tests reach both windows through the base
// class, and the small accessors below fetch single controls by name or number. A question is gone
// through in a fixed order: its button fills the list and the captions, a variant may be chosen,
// and Ok empties the area and opens the next button. Tests that visit all the questions must
// therefore go upwards from 1 and press Ok after each.
const char *const windowFontFamily = "Liberation Sans";
// In points; it is also what a question without a size of its own must go back to.
constexpr int designedListFontSize = 12;

// A button draws its caption centred inside its frame.
bool captionFitsInsideFrame(const QToolButton *button)
{
    // The frame takes its width from both sides: a width of 2 would leave 22 by 21 of a 26 by 25
    // button.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QSize caption = button->fontMetrics().size(Qt::TextSingleLine, button->text());
    const QSize inside = button->size() - QSize(2 * frame, 2 * frame);
    return caption.width() <= inside.width() && caption.height() <= inside.height();
}

// A radio button draws its caption to the right of its indicator.
bool captionFitsBesideIndicator(const QRadioButton *button)
{
    // The style works out the caption's area from this option, so it needs the button's size and
    // font state from initFrom() as well as the text.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    const QSize caption = button->fontMetrics().size(Qt::TextSingleLine, button->text());
    return caption.width() <= contents.width() && caption.height() <= contents.height();
}

// Converts the exam's rows for comparison with the list, keeping their order and number.
QStringList promptRows(unsigned number)
{
    QStringList rows;
    for (const std::string &row : Exam::question(number).rows)
        rows << QString::fromStdString(row);
    return rows;
}

} // namespace

class QuestionWindowTest : public QuizWindowsTest
{
    Q_OBJECT

private slots:
    void windowIsFixedInSizeAndPlace();
    void controlsSitWhereTheyBelong_data();
    void controlsSitWhereTheyBelong();
    void fontsAndCursorsFollowTheDesign();
    void startsWithOnlyQuestionOneOpenAndAnEmptyArea();

    void showingAQuestionFillsTheArea();
    void okRecordsAndUnlocksOnlyTheNextQuestion();
    void okBeforeAnyQuestionDoesNothing();
    void variantsAreOneGroupThatOkClears();
    void aVariantCheckedBeforeQuestionOneStaysChecked();
    void aClickAnywhereInAVariantsBoxChoosesIt_data();
    void aClickAnywhereInAVariantsBoxChoosesIt();
    void aClickBesideTheVariantsChoosesNone_data();
    void aClickBesideTheVariantsChoosesNone();
    void eachQuestionShowsInItsFontSize();
    void rowsAreAsHighAsTheLayoutGives();
    void clickingARowOnlyMovesTheHighlight();

    void everyCaptionFitsItsControl();
    void everyPromptRowFitsTheList();
    void bothWindowsDrawAtTheScreensScale();

private:
    // The accessors ask the current `windows` on every call, so they hold no pointer to a control
    // themselves.
    template<typename Widget>
    Widget *control(const QString &name) const
    {
        return windows->questionControl<Widget>(name);
    }
    QListWidget *questionList() const { return windows->questionList(); }
    QRadioButton *variant(unsigned k) const { return windows->variant(k); }
    QToolButton *questionButton(unsigned n) const { return windows->questionButton(n); }
    QToolButton *okButton() const { return windows->okButton(); }
};

void QuestionWindowTest::windowIsFixedInSizeAndPlace()
{
    DesignedLayout::verifyWindow(form1(), DesignedLayout::questionWindow);
}

void QuestionWindowTest::controlsSitWhereTheyBelong_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");

    // The row's name is the control's object name, which the test reads back to find the control;
    // names must therefore be unique within the list.
    for (const DesignedLayout::Control &control : DesignedLayout::questionWindowControls)
        QTest::newRow(control.name.toLatin1().constData()) << control.parent << control.geometry;
}

void QuestionWindowTest::controlsSitWhereTheyBelong()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);

    // The tag of the running row stands in for a name column.
    const QWidget *widget = control<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
}

void QuestionWindowTest::fontsAndCursorsFollowTheDesign()
{
    // QFontInfo tells which font is really used, so a substitute for a missing family fails here,
    // where the requested name would still match.
    QCOMPARE(QFontInfo(form1().font()).family(), QString::fromLatin1(windowFontFamily));
    QCOMPARE(form1().font().pointSize(), 8);
    QVERIFY(!form1().font().bold());
    for (const char *name : {"GB_BASE", "GroupBox1", "GroupBox2", "RB1", "RB4", "SpeedButton1", "SpeedButton16"}) {
        const QFont font = control<QWidget>(QString::fromLatin1(name))->font();
        QVERIFY2(font.bold() && font.pointSize() == 8, name);
    }
    QCOMPARE(questionList()->font().pointSize(), designedListFontSize);
    QVERIFY(questionList()->font().bold());

    QCOMPARE(form1().cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(questionList()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(control<QWidget>(QStringLiteral("GroupBox2"))->cursor().shape(), Qt::ArrowCursor);
    // A widget without a cursor of its own takes its parent's. The variants and Ok lie within
    // GroupBox2, which has the arrow, so they need the hand set on themselves.
    for (const QWidget *pointing : std::initializer_list<const QWidget *>{variant(2), questionButton(7), okButton()})
        QCOMPARE(pointing->cursor().shape(), Qt::PointingHandCursor);
}

void QuestionWindowTest::startsWithOnlyQuestionOneOpenAndAnEmptyArea()
{
    QCOMPARE(windows->enabledQuestionButtons(), QList<unsigned>{1});
    QCOMPARE(questionList()->count(), 0);
    for (unsigned k = 1; k <= 4; ++k) {
        QVERIFY(variant(k)->text().isEmpty());
        QVERIFY(!variant(k)->isChecked());
    }
    // Ok is open from the start, so pressing it with no question shown has to be harmless.
    QVERIFY(okButton()->isEnabled());
    QVERIFY(!form2().isVisible());
}

void QuestionWindowTest::showingAQuestionFillsTheArea()
{
    windows->clickQuestionButton(1);

    QCOMPARE(windows->questionRows(), promptRows(1));
    // The first row is highlighted without a click on it.
    QCOMPARE(questionList()->currentRow(), 0);
    // The captions are written out here, not taken from the exam, so a change of the exam's
    // wording shows up as well.
    COMPARE_TEXT(variant(1)->text(), QStringLiteral("Real"));
    COMPARE_TEXT(variant(2)->text(), QStringLiteral("Boolean"));
    COMPARE_TEXT(variant(3)->text(), QStringLiteral("Integer"));
    COMPARE_TEXT(variant(4)->text(), QStringLiteral("Nat"));
}

void QuestionWindowTest::okRecordsAndUnlocksOnlyTheNextQuestion()
{
    windows->answer(1, 4);
    // Question 1 is closed once answered, and only its successor is open: there is no way back.
    QCOMPARE(windows->enabledQuestionButtons(), QList<unsigned>{2});
    QCOMPARE(questionList()->count(), 0);

    // A locked question button ignores clicks.
    windows->clickQuestionButton(1);
    // Question 1 is already done and question 3 not yet reached, so neither may fill the list.
    windows->clickQuestionButton(3);
    QCOMPARE(questionList()->count(), 0);

    windows->clickQuestionButton(2);
    QCOMPARE(windows->questionRows(), promptRows(2));
    // No variant was chosen here: Ok takes the question as unanswered and still moves on.
    windows->clickOk();
    QCOMPARE(windows->enabledQuestionButtons(), QList<unsigned>{3});
}

void QuestionWindowTest::okBeforeAnyQuestionDoesNothing()
{
    windows->clickVariant(3);
    windows->clickOk();

    QCOMPARE(windows->enabledQuestionButtons(), QList<unsigned>{1});
    // With no question shown, Ok must not clear the choice either, unlike Ok on a shown question.
    QVERIFY(variant(3)->isChecked());
    QCOMPARE(questionList()->count(), 0);
    QVERIFY(!form2().isVisible());
}

void QuestionWindowTest::variantsAreOneGroupThatOkClears()
{
    windows->clickQuestionButton(1);
    windows->clickVariant(1);
    windows->clickVariant(3);
    // Choosing variant 3 unchecks variant 1, since the buttons exclude each other.
    QVERIFY(!variant(1)->isChecked());
    QVERIFY(variant(3)->isChecked());

    windows->clickOk();
    for (unsigned k = 1; k <= 4; ++k) {
        QVERIFY(!variant(k)->isChecked());
        QVERIFY(variant(k)->text().isEmpty());
        // Clearing takes away the check and the caption but must not disable the button.
        QVERIFY(variant(k)->isEnabled());
    }

    // The emptied buttons can still be chosen, and stay one group.
    windows->clickVariant(2);
    windows->clickVariant(4);
    QVERIFY(!variant(2)->isChecked());
    QVERIFY(variant(4)->isChecked());
}

void QuestionWindowTest::aVariantCheckedBeforeQuestionOneStaysChecked()
{
    windows->clickVariant(2);
    windows->clickQuestionButton(1);
    QVERIFY(variant(2)->isChecked());
    COMPARE_TEXT(variant(2)->text(), QStringLiteral("Boolean"));

    windows->clickOk();
    // Ok has emptied the area, so this choice is made between two questions. Showing question 2
    // drops it, whereas showing question 1 above kept the earlier one.
    windows->clickVariant(1);
    windows->clickQuestionButton(2);
    QVERIFY(!variant(1)->isChecked());
}

void QuestionWindowTest::aClickAnywhereInAVariantsBoxChoosesIt_data()
{
    QTest::addColumn<unsigned>("variant");
    QTest::addColumn<bool>("captioned");
    for (unsigned k = 1; k <= 4; ++k) {
        // Four variants, each without and with a caption, make eight rows; an empty button must be
        // as easy to hit as a captioned one.
        for (const bool captioned : {false, true}) {
            const QByteArray row = QuizWindows::variantName(k).toLatin1() + (captioned ? " captioned" : " empty");
            QTest::newRow(row.constData()) << k << captioned;
        }
    }
}

// Near the right end of its box, well clear of the caption "Nat" or "3".
void QuestionWindowTest::aClickAnywhereInAVariantsBoxChoosesIt()
{
    QFETCH(unsigned, variant);
    QFETCH(bool, captioned);
    if (captioned)
        windows->clickQuestionButton(1);

    // The fetched `variant` hides the method of that name, hence `this->` here and `windows->`
    // below.
    QRadioButton *button = this->variant(variant);
    // For a box 65 by 17 these points are 63,8 and 64,0, the second being its top right corner
    // pixel.
    for (const QPoint &at : {QPoint(button->width() - 2, button->height() / 2), QPoint(button->width() - 1, 0)}) {
        for (unsigned k = 1; k <= 4; ++k)
            windows->variant(k)->setChecked(false);
        QTest::mouseClick(button, Qt::LeftButton, {}, at);
        // Checks all four, so that a click which also checks another variant fails.
        for (unsigned k = 1; k <= 4; ++k)
            QCOMPARE(windows->variant(k)->isChecked(), k == variant);
    }
}

void QuestionWindowTest::aClickBesideTheVariantsChoosesNone_data()
{
    QTest::addColumn<QPoint>("at");
    // In the variants' group box: between the boxes of variants 1 and 2, and
    // 3 and 4, and under variant 1.
    QTest::newRow("between 1 and 2") << QPoint(90, 32);
    // Variant 3 covers x from 178 to 242 and variant 4 begins at 260, so 250 falls in the gap; y
    // 32 is level with both.
    QTest::newRow("between 3 and 4") << QPoint(250, 32);
    // Variant 1 ends at y 40, so 45 is below it but still inside the group box, which is 57 high.
    QTest::newRow("under 1") << QPoint(40, 45);
}

void QuestionWindowTest::aClickBesideTheVariantsChoosesNone()
{
    QFETCH(QPoint, at);
    windows->clickQuestionButton(1);
    // The point is in the group box's own coordinates, the same ones in which the variants are
    // placed.
    QTest::mouseClick(control<QWidget>(QStringLiteral("GroupBox2")), Qt::LeftButton, {}, at);
    for (unsigned k = 1; k <= 4; ++k)
        QVERIFY(!variant(k)->isChecked());
}

void QuestionWindowTest::eachQuestionShowsInItsFontSize()
{
    for (unsigned n = 1; n <= Exam::Size; ++n) {
        // Only the next question's button is open, so this works because the loop counts up and
        // ends each turn with Ok.
        windows->clickQuestionButton(n);
        const QFont font = questionList()->font();
        // A question without its own size must show at 12 points even after one that changed the
        // list's font.
        QCOMPARE(font.pointSize(), Exam::listFontSize(n).value_or(designedListFontSize));
        QVERIFY(font.bold());
        QCOMPARE(QFontInfo(font).family(), QString::fromLatin1(windowFontFamily));
        windows->clickOk();
    }
}

// Rows are 20 high at the list's 12-point font, and 13 at 8 points, which is
// what that font needs.
void QuestionWindowTest::rowsAreAsHighAsTheLayoutGives()
{
    for (unsigned n = 1; n <= Exam::Size; ++n) {
        windows->clickQuestionButton(n);
        // The list lays out its items late; doing it now makes the rectangles below belong to this
        // question and its font.
        questionList()->doItemsLayout();
        const int expected = questionList()->font().pointSize() == 12 ? 20 : 13;
        for (int row = 0; row < questionList()->count(); ++row) {
            const QString where = QStringLiteral("question %1, row %2").arg(n).arg(row);
            // The message names the question and row, since one loop covers them all.
            QVERIFY2(questionList()->visualItemRect(questionList()->item(row)).height() == expected, qPrintable(where));
        }
        windows->clickOk();
    }
}

void QuestionWindowTest::clickingARowOnlyMovesTheHighlight()
{
    windows->answer(1, 4);
    windows->clickQuestionButton(2);
    // Rows count from 0, so this is the fourth row; question 2 needs at least four for the click
    // to land.
    clickRow(questionList(), 3);

    QCOMPARE(questionList()->currentRow(), 3);
    // The click must neither change the rows nor count as an answer, which would open question 3.
    QCOMPARE(windows->questionRows(), promptRows(2));
    QCOMPARE(windows->enabledQuestionButtons(), QList<unsigned>{2});
}

void QuestionWindowTest::everyCaptionFitsItsControl()
{
    for (const char *name : {"GB_BASE", "GroupBox1", "GroupBox2"}) {
        const auto *box = control<QGroupBox>(QString::fromLatin1(name));
        // A group box's minimum width takes in its title, so a title too long for the box makes
        // the hint wider than the box.
        QVERIFY2(box->minimumSizeHint().width() <= box->width(), name);
    }
    for (unsigned n = 1; n <= Exam::Size; ++n)
        QVERIFY2(captionFitsInsideFrame(questionButton(n)), qPrintable(QuizWindows::questionButtonName(n)));
    QVERIFY(captionFitsInsideFrame(okButton()));

    for (unsigned n = 1; n <= Exam::Size; ++n) {
        for (unsigned k = 1; k <= 4; ++k) {
            QRadioButton *button = variant(k);
            // The captions are put on the buttons directly, so every question's variants can be
            // measured without going through the test.
            button->setText(QString::fromStdString(Exam::question(n).variants.at(k - 1)));
            const QString where
                = QStringLiteral("question %1, %2 \"%3\"").arg(n).arg(QuizWindows::variantName(k), button->text());
            QVERIFY2(captionFitsBesideIndicator(button), qPrintable(where));
        }
    }
}

// A row that does not fit would give the list a scroll bar.
void QuestionWindowTest::everyPromptRowFitsTheList()
{
    for (unsigned n = 1; n <= Exam::Size; ++n) {
        windows->clickQuestionButton(n);
        // The scroll bars' ranges follow from the layout, so it has to be done before they are
        // read.
        questionList()->doItemsLayout();
        const QString where = QStringLiteral("question %1").arg(n);
        // A maximum of 0 means that there is nothing to scroll to.
        QVERIFY2(questionList()->horizontalScrollBar()->maximum() == 0, qPrintable(where));
        QVERIFY2(questionList()->verticalScrollBar()->maximum() == 0, qPrintable(where));
        windows->clickOk();
    }
}

// QT_SCALE_FACTOR scales a whole window: the same layout, drawn with more
// pixels. The fit checks above, run at that scale, see that no caption is cut.
void QuestionWindowTest::bothWindowsDrawAtTheScreensScale()
{
    // Without the variable the expected scale is 1. With a scale of 2, the question window of 463
    // by 326 must give a picture of 926 by 652 pixels.
    const qreal scale
        = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    // The result window starts hidden, so it is shown first to be drawn as a window on the screen.
    form2().show();
    for (QWidget *window : std::initializer_list<QWidget *>{&form1(), &form2()}) {
        const QPixmap picture = window->grab();
        // The ratio and the pixel size are checked separately: a picture could carry the right
        // ratio and still have too few pixels.
        QCOMPARE(picture.devicePixelRatio(), scale);
        QCOMPARE(picture.size(), window->size() * scale);
    }
}

QTEST_MAIN(QuestionWindowTest)
#include "QuestionWindowTest.moc"
