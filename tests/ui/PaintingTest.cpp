// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuizWindows.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHash>
#include <QListWidget>
#include <QPalette>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Every paint event of one widget.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget &widget) { widget.installEventFilter(this); }

    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// Repaints every widget of the window anew, each told first that its style
// has changed, so that it draws from nothing kept of an earlier look.
// Repainting the window alone would leave out the widgets that Qt takes to be
// opaque, such as the rows area of a list.
void repaintWhole(QWidget &window)
{
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        QEvent styleChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &styleChange);
        widget->update();
    }
    window.repaint();
}

// A desktop colour scheme that shows a window in the back in other colours,
// its background, buttons and highlight among them.
QPalette withOtherInactiveColours(QPalette palette)
{
    palette.setColor(QPalette::Inactive, QPalette::Window, QColor(214, 222, 230));
    palette.setColor(QPalette::Inactive, QPalette::Button, QColor(200, 210, 220));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(236, 240, 244));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkGreen);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(60, 60, 90));
    return palette;
}

// The clicks of a whole test, some answers right and some wrong.
const QString wholeTest = QStringLiteral("q1 v4 ok q2 v2 ok q3 v3 ok q4 v3 ok q5 v1 ok q6 v4 ok "
                                         "q7 v1 ok q8 v1 ok q9 v4 ok q10 v1 ok q11 v3 ok q12 v1 ok");

} // namespace

// The windows on the screen are always as repainting them whole draws them:
// whatever clicks, keys and changes of the window in front have repainted of
// them, no pixel of an earlier look is left.
class PaintingTest : public QuizWindowsTest
{
    Q_OBJECT

private slots:
    void noPixelIsLeftStale_data();
    void noPixelIsLeftStale();
    void theListIsPaintedOnceByAClick_data();
    void theListIsPaintedOnceByAClick();
    void cleanup();

private:
    void startWith(bool otherInactiveColours);
    void play(const QString &step) const;
    void compareWithAWholeRepaint(const QString &after) const;

    // A window that comes in front of both of the program's.
    std::unique_ptr<QWidget> m_other;
    std::optional<QPalette> m_stockPalette;
};

void PaintingTest::cleanup()
{
    QuizWindowsTest::cleanup();
    m_other.reset();
    if (m_stockPalette)
        QApplication::setPalette(*m_stockPalette);
}

// Fresh windows, in the style's palette or in other colours when in the
// back, once the result window has been made ready after the question
// window's first paint, as it is by a user's first click.
void PaintingTest::startWith(bool otherInactiveColours)
{
    windows.reset();
    if (!m_stockPalette)
        m_stockPalette = QApplication::palette();
    QApplication::setPalette(otherInactiveColours ? withOtherInactiveColours(*m_stockPalette) : *m_stockPalette);
    windows = std::make_unique<QuizWindows>();
    m_other = std::make_unique<QWidget>();
    m_other->resize(100, 100);
    QVERIFY(QTest::qWaitForWindowActive(&form1()));
    // Making it ready ends with its native window.
    QTRY_VERIFY(form2().windowHandle());
}

// One step: "q3" a click on question button 3, "v2" on variant 2, "ok" on
// Ok; the keys "tab", "backtab", "space", "return", "enter" (the keypad's),
// "escape" and "k1" to "k4", the digits, pressed where the keyboard focus
// is; "w1" and "w2" the question or the result window brought forward,
// "away" another window brought in front of both.
void PaintingTest::play(const QString &step) const
{
    static const QHash<QString, Qt::Key> keys{{QStringLiteral("tab"), Qt::Key_Tab},
                                              {QStringLiteral("backtab"), Qt::Key_Backtab},
                                              {QStringLiteral("space"), Qt::Key_Space},
                                              {QStringLiteral("return"), Qt::Key_Return},
                                              {QStringLiteral("enter"), Qt::Key_Enter},
                                              {QStringLiteral("escape"), Qt::Key_Escape}};
    if (keys.contains(step)) {
        const Qt::KeyboardModifiers keypad = step == QLatin1String("enter") ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(QApplication::focusWidget(), keys.value(step), keypad);
    } else if (step.startsWith(QLatin1Char('k'))) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + step.mid(1).toInt()));
    } else if (step.startsWith(QLatin1Char('w')) || step == QLatin1String("away")) {
        const QHash<QString, QWidget *> windowsByStep{{QStringLiteral("w1"), &form1()},
                                                      {QStringLiteral("w2"), &form2()},
                                                      {QStringLiteral("away"), m_other.get()}};
        QWidget *window = windowsByStep.value(step);
        window->show();
        window->raise();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    } else if (step == QLatin1String("ok")) {
        windows->clickOk();
    } else if (step.startsWith(QLatin1Char('q'))) {
        windows->clickQuestionButton(step.mid(1).toUInt());
    } else {
        windows->clickVariant(step.mid(1).toUInt());
    }
}

// Each shown window as the steps so far left it on the screen, once the
// event loop has nothing more to do, against the same window with every
// widget of it repainted; the repaint then stays for the next step to change.
void PaintingTest::compareWithAWholeRepaint(const QString &after) const
{
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {}
    for (QWidget *window : shownWindows()) {
        const QImage painted = onScreen(*window);
        repaintWhole(*window);
        const QImage whole = onScreen(*window);
        QVERIFY(!whole.isNull());
        QVERIFY2(painted == whole,
                 qPrintable(QStringLiteral("after %1, %2: %3 pixels differ")
                                .arg(after, window->windowTitle())
                                .arg(differingPixels(painted, whole))));
    }
}

void PaintingTest::noPixelIsLeftStale_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("otherInactiveColours");

    const QList<QPair<const char *, QString>> sequences{
        {"a whole test by clicks", wholeTest},
        {"the focus on a variant by Tab, then every variant",
         QStringLiteral("tab q1 v1 v2 v3 v4 ok q2 v4 v3 v2 v1 ok q3 tab tab v2 backtab backtab")},
        {"a test by keys",
         QStringLiteral("tab space k4 return tab tab space k2 enter tab tab tab space tab tab space tab "
                        "space backtab backtab backtab backtab backtab k1 return")},
        {"the focus back on the empty list", QStringLiteral("v2 backtab backtab tab")},
        {"the windows to the back and forward",
         QStringLiteral("q1 v2 away w1 tab away w1 ok away w1 q2 v3 tab away w1")},
        {"the result window shown, hidden and forward",
         wholeTest + QStringLiteral(" away w2 away w1 w2 escape w1 ok w1 w2 away w2 return")},
    };
    for (const auto &[name, steps] : sequences) {
        QTest::addRow("%s", name) << steps << false;
        QTest::addRow("%s, inactive in other colours", name) << steps << true;
    }
}

void PaintingTest::noPixelIsLeftStale()
{
    QFETCH(QString, steps);
    QFETCH(bool, otherInactiveColours);

    startWith(otherInactiveColours);
    compareWithAWholeRepaint(QStringLiteral("the start"));
    QString done;
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        play(step);
        done += QLatin1Char(' ') + step;
        compareWithAWholeRepaint(done.trimmed());
        if (QTest::currentTestFailed())
            return;
    }
}

void PaintingTest::theListIsPaintedOnceByAClick_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("click");

    QTest::newRow("Ok") << "q1 v2"
                        << "ok";
    QTest::newRow("a question button") << "q1 v4 ok"
                                       << "q2";
    QTest::newRow("the shown question's button again") << "q1"
                                                       << "q1";
}

// The paint that shows a click shows the question list as the click leaves
// it: no layout of the list that comes later paints its rows again.
void PaintingTest::theListIsPaintedOnceByAClick()
{
    QFETCH(QString, before);
    QFETCH(QString, click);

    startWith(false);
    for (const QString &step : before.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        play(step);
    QCoreApplication::processEvents();
    PaintCount rows(*windows->questionList()->viewport());
    play(click);
    QCoreApplication::processEvents();
    QCOMPARE(rows.paints, 1);
    QTest::qWait(50);
    QCOMPARE(rows.paints, 1);
}

QTEST_MAIN(PaintingTest)
#include "PaintingTest.moc"
