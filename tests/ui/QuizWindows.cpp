// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuizWindows.h"

#include "Exam.h"
#include "ProgramStyle.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <array>

// Finds the controls of the program's two windows by object name and sends them mouse events, so
// that a test works the windows as a user would. Lookups end in control(), which stops the run
// with qFatal for an unknown name, so callers use the pointers unchecked. Answering is built from
// the single clicks, and those from the lookups. The fixture sets the style once, then builds a
// new pair of windows for each test function and destroys it afterwards. Construction waits until
// the question window is exposed, so clicks and screen grabs come after that.
QuizWindows::QuizWindows()
    : m_windows(std::make_unique<ProgramWindows>())
{
    m_windows->show();
    if (!QTest::qWaitForWindowExposed(&questionWindow()))
        qFatal("the question window was never exposed");
}

QuizWindows::~QuizWindows() = default;

QString QuizWindows::variantName(unsigned k)
{
    return QStringLiteral("RB%1").arg(k);
}

QString QuizWindows::questionButtonName(unsigned number)
{
    return QStringLiteral("SpeedButton%1").arg(number);
}

QListWidget *QuizWindows::questionList() const
{
    return questionControl<QListWidget>(QStringLiteral("ListBox1"));
}

QRadioButton *QuizWindows::variant(unsigned k) const
{
    return questionControl<QRadioButton>(variantName(k));
}

QToolButton *QuizWindows::questionButton(unsigned number) const
{
    return questionControl<QToolButton>(questionButtonName(number));
}

// Ok follows the naming of the question buttons, and questionButtonName(16) would find it too, so
// question numbers must stay within 1 to Exam::Size.
QToolButton *QuizWindows::okButton() const
{
    return questionControl<QToolButton>(QStringLiteral("SpeedButton16"));
}

// Both windows have a ListBox1; the window searched decides which list this is.
QListWidget *QuizWindows::resultList() const
{
    return resultControl<QListWidget>(QStringLiteral("ListBox1"));
}

QLabel *QuizWindows::gradeLabel() const
{
    return resultControl<QLabel>(QStringLiteral("Label1"));
}

QStringList QuizWindows::questionRows() const
{
    return rowsOf(questionList());
}

QStringList QuizWindows::resultRows() const
{
    return rowsOf(resultList());
}

QList<unsigned> QuizWindows::enabledQuestionButtons() const
{
    QList<unsigned> enabled;
    for (unsigned n = 1; n <= Exam::Size; ++n) {
        if (questionButton(n)->isEnabled())
            enabled << n;
    }
    return enabled;
}

void QuizWindows::clickQuestionButton(unsigned number) const
{
    QTest::mouseClick(questionButton(number), Qt::LeftButton);
}

// On the variant's circle, at the left end of its box.
void QuizWindows::clickVariant(unsigned k) const
{
    QRadioButton *button = variant(k);
    // Without a position mouseClick aims at the widget's centre, which can lie beyond a short
    // caption, where a radio button does not react.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void QuizWindows::clickOk() const
{
    QTest::mouseClick(okButton(), Qt::LeftButton);
}

// The order matters: taking a later question clears the checked variant, and Ok judges the variant
// checked at that moment.
void QuizWindows::answer(unsigned number, unsigned k) const
{
    clickQuestionButton(number);
    clickVariant(k);
    clickOk();
}

void QuizWindows::answerAllRight() const
{
    // Ascending, because Ok on one question is what unlocks the button of the next.
    for (unsigned n = 1; n <= Exam::Size; ++n)
        answer(n, Exam::rightVariant(n));
}

int QuizWindows::runTheProgram(const std::function<void()> &action)
{
    // Local, so that it dies on return and cannot end the event loop of a later call.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(stillRunning); });
    giveUp.start(1000);
    // Queued rather than called here: an exit requested before exec() has started its loop would
    // have no effect.
    QTimer::singleShot(0, qApp, action);
    return QCoreApplication::exec();
}

void clickRow(QListWidget *list, int row)
{
    // The rect is in the viewport's coordinates, so the click must go to the viewport and not to
    // the list.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

namespace {

// The handler that was in place before dropOffscreenRaiseWarning, which passes messages on to it;
// null until initTestCase has run.
QtMessageHandler defaultMessageHandler = nullptr;

// Qt's offscreen platform cannot raise a window and says so each time the
// result window is shown; every other message goes through.
void dropOffscreenRaiseWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        defaultMessageHandler(type, context, message);
}

} // namespace

void QuizWindowsTest::initTestCase()
{
    useProgramStyle();
    // Installing the filter a second time would return the filter itself as the previous handler,
    // and it would then call itself without end.
    if (!defaultMessageHandler)
        defaultMessageHandler = qInstallMessageHandler(dropOffscreenRaiseWarning);
}

void QuizWindowsTest::init()
{
    // The forms connect their controls to the windows' slots by name, and a
    // name that has no slot only warns: the control then does nothing. So any
    // warning, from the forms or anything else, fails the test.
    QTest::failOnWarning(QRegularExpression());
    // Built after failOnWarning, so that warnings given during construction count too.
    windows = std::make_unique<QuizWindows>();
}

void QuizWindowsTest::cleanup()
{
    windows.reset();
}

QList<QWidget *> QuizWindowsTest::shownWindows() const
{
    QList<QWidget *> shown{&form1()};
    if (form2().isVisible())
        shown << &form2();
    return shown;
}

QImage onScreen(QWidget &window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

int differingPixels(const QImage &a, const QImage &b)
{
    // The loops run over the bounds of a, and b.pixel() is only valid within b, so the sizes must
    // agree first.
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}
