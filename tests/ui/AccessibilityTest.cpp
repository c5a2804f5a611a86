// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exam.h"
#include "MixedRun.h"
#include "QuizWindows.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <array>
#include <optional>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return interface;
}

QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

} // namespace

class AccessibilityTest : public QuizWindowsTest
{
    Q_OBJECT

private slots:
    void init();

    void theStartAsAScreenReaderSeesIt();
    void aShownQuestionAsAScreenReaderSeesIt();
    void theResultAsAScreenReaderSeesIt();

    void tabFollowsTheWindowsOrderAndSkipsLockedQuestions();
    void theFocusedControlIsDrawnSo();
    void theWholeTestCanBeTakenWithTheKeyboardAlone();
    void theWholeTestCanBeTakenWithDigitsAndReturn();
    void aDigitChoosesItsVariantWhereverTheFocusIs();
    void escapeHidesTheResultWindow();

private:
    // Sends a key where the keyboard focus is, as a keyboard does.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static Qt::Key digit(unsigned variant) { return Qt::Key(Qt::Key_0 + variant); }
    static QWidget *focused() { return QApplication::focusWidget(); }
    // Presses Tab until the focus reaches `target`; fails after a round of the window.
    void tabTo(QWidget *target) const;
    void answerWithTheKeyboard(unsigned number, std::optional<unsigned> variant) const;
    void chooseWithTheKeyboard(unsigned variant) const;
};

void AccessibilityTest::init()
{
    QuizWindowsTest::init();
    // The program gives its question window the keyboard as it starts.
    QVERIFY(QTest::qWaitForWindowActive(&form1()));
}

void AccessibilityTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = focused();
    if (!target)
        qFatal("nothing has the keyboard focus");
    QTest::keyClick(target, key, modifiers);
}

void AccessibilityTest::tabTo(QWidget *target) const
{
    for (int presses = 0; presses < 20 && focused() != target; ++presses)
        press(Qt::Key_Tab);
    QVERIFY2(focused() == target, qPrintable(target->objectName() + QStringLiteral(" never got the focus")));
}

// Shows the question, chooses the variant if there is one, and presses Ok.
void AccessibilityTest::answerWithTheKeyboard(unsigned number, std::optional<unsigned> variant) const
{
    tabTo(windows->questionButton(number));
    press(Qt::Key_Space);
    if (variant)
        chooseWithTheKeyboard(*variant);
    tabTo(windows->okButton());
    press(Qt::Key_Space);
}

void AccessibilityTest::chooseWithTheKeyboard(unsigned variant) const
{
    // The variants are one stop, entered at the one chosen last: Space checks
    // it and the arrow keys move the check along.
    for (int presses = 0; presses < 20 && !qobject_cast<QRadioButton *>(focused()); ++presses)
        press(Qt::Key_Tab);
    const auto *entered = qobject_cast<QRadioButton *>(focused());
    QVERIFY2(entered, "no variant got the focus");
    press(Qt::Key_Space);
    const unsigned at = entered->objectName().mid(2).toUInt();
    for (unsigned k = at; k < variant; ++k)
        press(Qt::Key_Right);
    for (unsigned k = at; k > variant; --k)
        press(Qt::Key_Left);
    QVERIFY(windows->variant(variant)->isChecked());
}

void AccessibilityTest::theStartAsAScreenReaderSeesIt()
{
    COMPARE_TEXT(nameOf(&form1()), QString::fromStdString(Exam::title("question-window")));

    QAccessibleInterface *list = accessible(windows->questionList());
    QCOMPARE(list->role(), QAccessible::List);
    COMPARE_TEXT(list->text(QAccessible::Name), QStringLiteral("Текст вопроса"));
    QCOMPARE(list->childCount(), 0);
    QVERIFY(list->state().focused);

    for (unsigned n = 1; n <= 12; ++n) {
        QAccessibleInterface *button = accessible(windows->questionButton(n));
        QCOMPARE(button->role(), QAccessible::Button);
        COMPARE_TEXT(button->text(QAccessible::Name), QStringLiteral("Вопрос %1").arg(n));
        QCOMPARE(bool(button->state().disabled), n != 1);
    }
    for (unsigned k = 1; k <= 4; ++k) {
        QAccessibleInterface *variant = accessible(windows->variant(k));
        QCOMPARE(variant->role(), QAccessible::RadioButton);
        COMPARE_TEXT(variant->text(QAccessible::Name), QStringLiteral("Вариант %1").arg(k));
        QVERIFY(variant->state().checkable);
        QVERIFY(!variant->state().checked);
    }
    QAccessibleInterface *ok = accessible(windows->okButton());
    QCOMPARE(ok->role(), QAccessible::Button);
    COMPARE_TEXT(ok->text(QAccessible::Name), QStringLiteral("Ok: проверить ответ"));
    QVERIFY(!ok->state().disabled);

    // A titled box is read by its title, the boxes inside another too; the
    // box of Ok has no title and a name of its own.
    struct Box {
        const char *objectName;
        const char *title;
        const char *name;
    };
    for (const auto &[objectName, title, name] : {Box{"GB_BASE", "Вопрос", "Вопрос"},
                                                  Box{"GroupBox1", "Вопросы", "Вопросы"},
                                                  Box{"GroupBox2", "Варианты", "Варианты"},
                                                  Box{"GroupBox3", "", "Проверка ответа"}}) {
        auto *box = windows->questionControl<QGroupBox>(QString::fromLatin1(objectName));
        COMPARE_TEXT(box->title(), QString::fromUtf8(title));
        COMPARE_TEXT(nameOf(box), QString::fromUtf8(name));
    }
    QVERIFY(accessible(&form2())->state().invisible);
}

void AccessibilityTest::aShownQuestionAsAScreenReaderSeesIt()
{
    windows->clickQuestionButton(1);
    windows->clickVariant(4);

    QAccessibleInterface *list = accessible(windows->questionList());
    QCOMPARE(list->childCount(), 1);
    COMPARE_TEXT(list->child(0)->text(QAccessible::Name), QStringLiteral("Какой тип не существует в Паскале?"));
    const std::array<QString, 4> captions
        = {QStringLiteral("Real"), QStringLiteral("Boolean"), QStringLiteral("Integer"), QStringLiteral("Nat")};
    for (unsigned k = 1; k <= 4; ++k) {
        QAccessibleInterface *variant = accessible(windows->variant(k));
        COMPARE_TEXT(variant->text(QAccessible::Name), captions.at(k - 1));
        QCOMPARE(bool(variant->state().checked), k == 4);
    }

    // Emptied again, the variants go back to their numbers.
    windows->clickOk();
    COMPARE_TEXT(nameOf(windows->variant(4)), QStringLiteral("Вариант 4"));
    QVERIFY(accessible(windows->questionButton(1))->state().disabled);
    QVERIFY(!accessible(windows->questionButton(2))->state().disabled);
}

void AccessibilityTest::theResultAsAScreenReaderSeesIt()
{
    windows->answerAllRight();

    COMPARE_TEXT(nameOf(&form2()), QString::fromStdString(Exam::title("result-window")));
    QVERIFY(!accessible(&form2())->state().invisible);

    QAccessibleInterface *list = accessible(windows->resultList());
    COMPARE_TEXT(list->text(QAccessible::Name), QStringLiteral("Итоги по вопросам"));
    QCOMPARE(list->childCount(), 12);
    COMPARE_TEXT(list->child(10)->text(QAccessible::Name),
                 QString::fromStdString(Exam::verdictLine(11, Exam::rightVariant(11))));

    QAccessibleInterface *grade = accessible(windows->gradeLabel());
    QCOMPARE(grade->role(), QAccessible::StaticText);
    COMPARE_TEXT(grade->text(QAccessible::Name), QString::fromStdString(Exam::gradeCaption(5)));
    for (unsigned n = 1; n <= 12; ++n)
        QVERIFY(accessible(windows->questionButton(n))->state().disabled);
}

void AccessibilityTest::tabFollowsTheWindowsOrderAndSkipsLockedQuestions()
{
    const auto tabRound = [] {
        QStringList order;
        for (int presses = 0; presses < 4; ++presses) {
            order << focused()->objectName();
            press(Qt::Key_Tab);
        }
        return order;
    };
    QCOMPARE(tabRound(), (QStringList{"ListBox1", "SpeedButton1", "RB1", "SpeedButton16"}));
    QCOMPARE(focused()->objectName(), QStringLiteral("ListBox1"));

    // The variants are entered at the one chosen last.
    windows->answer(1, 3);
    windows->questionList()->setFocus();
    QCOMPARE(tabRound(), (QStringList{"ListBox1", "SpeedButton2", "RB3", "SpeedButton16"}));

    press(Qt::Key_Backtab);
    QCOMPARE(focused()->objectName(), QStringLiteral("SpeedButton16"));
}

// Once Tab is used, the control with the focus must look different from how
// it looks without it, even the empty list and the variants without captions.
void AccessibilityTest::theFocusedControlIsDrawnSo()
{
    for (int presses = 0; presses < 4; ++presses)
        press(Qt::Key_Tab);
    for (int presses = 0; presses < 4; ++presses) {
        QWidget *control = focused();
        const QImage with = control->grab().toImage();
        press(Qt::Key_Tab);
        QVERIFY(!control->hasFocus());
        const QImage without = control->grab().toImage();
        QVERIFY2(with != without, qPrintable(control->objectName()));
    }
}

void AccessibilityTest::theWholeTestCanBeTakenWithTheKeyboardAlone()
{
    for (unsigned n = 1; n <= 12 && !QTest::currentTestFailed(); ++n)
        answerWithTheKeyboard(n, MixedRun::choices.at(n - 1));
    if (QTest::currentTestFailed())
        return;

    QVERIFY(form2().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&form2()));
    QCOMPARE(windows->resultRows(), MixedRun::resultRows);
    COMPARE_TEXT(windows->gradeLabel()->text(), MixedRun::gradeCaption);

    // Escape puts the result away and hands the keyboard back to the question
    // window, where Ok brings the result back.
    press(Qt::Key_Escape);
    QVERIFY(!form2().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&form1()));
    tabTo(windows->okButton());
    press(Qt::Key_Space);
    QVERIFY(form2().isVisible());
    QCOMPARE(windows->resultRows(), MixedRun::resultRows);
}

// The digits of the main row and of the keypad choose, taking turns with
// each other, and Return and the keypad's Enter check, taking turns too; Tab
// and Space open each question.
void AccessibilityTest::theWholeTestCanBeTakenWithDigitsAndReturn()
{
    for (unsigned n = 1; n <= 12 && !QTest::currentTestFailed(); ++n) {
        tabTo(windows->questionButton(n));
        press(Qt::Key_Space);
        if (const std::optional<unsigned> variant = MixedRun::choices.at(n - 1)) {
            press(digit(*variant), (n / 2) % 2 ? Qt::KeypadModifier : Qt::NoModifier);
            QVERIFY2(windows->variant(*variant)->isChecked(), qPrintable(QStringLiteral("question %1").arg(n)));
        }
        if (n % 2)
            press(Qt::Key_Return);
        else
            press(Qt::Key_Enter, Qt::KeypadModifier);
    }
    if (QTest::currentTestFailed())
        return;

    QVERIFY(form2().isVisible());
    QCOMPARE(windows->resultRows(), MixedRun::resultRows);
    COMPARE_TEXT(windows->gradeLabel()->text(), MixedRun::gradeCaption);
}

// A digit is a click on its variant, with the variants' rules: one chosen at
// a time, and one chosen before question 1 stays chosen for it. The list
// would take a digit as the start of a row to look for, but the digit still
// chooses.
void AccessibilityTest::aDigitChoosesItsVariantWhereverTheFocusIs()
{
    press(digit(4));
    QVERIFY(windows->variant(4)->isChecked());
    tabTo(windows->questionButton(1));
    press(Qt::Key_Space);
    QVERIFY(windows->variant(4)->isChecked());

    tabTo(windows->questionList());
    press(digit(2));
    QVERIFY(windows->variant(2)->isChecked());
    QVERIFY(!windows->variant(4)->isChecked());
    tabTo(windows->variant(1));
    press(digit(4));
    QVERIFY(windows->variant(4)->isChecked());
    QVERIFY(!windows->variant(1)->isChecked());
    QCOMPARE(focused(), windows->variant(1));

    press(Qt::Key_Return);
    COMPARE_TEXT(QString::fromStdString(form1().quiz().ResultLine(1)),
                 QString::fromStdString(Exam::verdictLine(1, Exam::rightVariant(1))));
    QCOMPARE(windows->enabledQuestionButtons(), QList<unsigned>{2});
}

void AccessibilityTest::escapeHidesTheResultWindow()
{
    windows->answerAllRight();
    QVERIFY(QTest::qWaitForWindowActive(&form2()));

    QTest::keyClick(windows->resultList(), Qt::Key_Escape);
    QVERIFY(!form2().isVisible());
    QVERIFY(form1().isVisible());
    QCOMPARE(windows->resultRows().size(), 12);
    QCOMPARE(QuizWindows::runTheProgram([] {}), QuizWindows::stillRunning);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
