// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListBox.h"
#include "QuizWindows.h"
#include "RadioButton.h"
#include "SpeedButton.h"

#include <QApplication>
#include <QHash>
#include <QListWidget>
#include <QPaintEvent>
#include <QPalette>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// A name for each widget that paints: its own, or its parent's for a list's
// rows area.
QString nameOf(const QObject *widget)
{
    if (widget->objectName() == QLatin1String("qt_scrollarea_viewport"))
        return widget->parent()->objectName() + QLatin1String(" rows");
    return widget->objectName();
}

// Every widget that gets a paint event while it is alive, how many it gets,
// and where.
class PaintTrace : public QObject
{
public:
    PaintTrace() { qApp->installEventFilter(this); }
    ~PaintTrace() override { qApp->removeEventFilter(this); }
    PaintTrace(const PaintTrace &) = delete;
    PaintTrace &operator=(const PaintTrace &) = delete;

    QSet<QString> painted;
    QHash<QString, int> paints;
    QHash<const QObject *, QRegion> regions;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QString name = nameOf(watched);
            painted << name;
            ++paints[name];
            regions[watched] += static_cast<const QPaintEvent *>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Repaints every widget of the window. Repainting the window alone leaves
// out the widgets that Qt takes to be opaque, such as the rows area of a
// list.
void repaintWhole(QWidget &window)
{
    for (QWidget *widget : window.findChildren<QWidget *>())
        widget->update();
    window.repaint();
}

// The clicks of a whole test, some answers right and some wrong.
const QString wholeTest = QStringLiteral("q1 v4 ok q2 v2 ok q3 v3 ok q4 v3 ok q5 v1 ok q6 v4 ok "
                                         "q7 v1 ok q8 v1 ok q9 v4 ok q10 v1 ok q11 v3 ok q12 v1 ok");

QStringList sorted(const QSet<QString> &names)
{
    QStringList list(names.begin(), names.end());
    list.sort();
    return list;
}

} // namespace

// A click repaints only the controls that it changes, and the controls that
// paint their own background paint exactly what lay beneath them.
class PaintingTest : public QuizWindowsTest
{
    Q_OBJECT

private slots:
    void aClickRepaintsOnlyWhatItChanges_data();
    void aClickRepaintsOnlyWhatItChanges();
    void theListIsPaintedOnceByAClick_data();
    void theListIsPaintedOnceByAClick();
    void aFocusChangeRepaintsOnlyTheFocusFrame_data();
    void aFocusChangeRepaintsOnlyTheFocusFrame();
    void aListInOtherColoursWhenInactiveRepaintsItsRows();
    void ownBackgroundsMatchWhatLiesBeneath_data();
    void ownBackgroundsMatchWhatLiesBeneath();

private:
    void settle() const;
    void play(const QString &steps) const;
    void paintOwnBackgrounds(bool used) const;
};

// Lets every repaint that is due happen, with the pointer parked on an empty
// spot of the window, where it hovers over no control, once the controls
// that paint their own background have become opaque, a moment after the
// window's first paint.
void PaintingTest::settle() const
{
    const QList<QWidget *> controls
        = form1().findChildren<QWidget *>(QRegularExpression(QStringLiteral("^(RB|SpeedButton|ListBox)")));
    QVERIFY(QTest::qWaitFor([&controls] {
        return std::all_of(controls.begin(), controls.end(), [](const QWidget *control) {
            return control->testAttribute(Qt::WA_OpaquePaintEvent);
        });
    }));
    QTest::mouseMove(&form1(), QPoint(2, 250));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Clicks, in order: "q3" question button 3, "v2" variant 2, "ok" Ok; and
// "tab" and "backtab", the keys that move the keyboard focus, "w1" and "w2",
// the question or the result window brought forward.
void PaintingTest::play(const QString &steps) const
{
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("tab") || step == QLatin1String("backtab")) {
            QTest::keyClick(QApplication::focusWidget(), step == QLatin1String("tab") ? Qt::Key_Tab : Qt::Key_Backtab);
        } else if (step.startsWith(QLatin1Char('w'))) {
            QWidget &window = step == QLatin1String("w1") ? static_cast<QWidget &>(form1()) : form2();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        } else if (step == QLatin1String("ok"))
            windows->clickOk();
        else if (step.startsWith(QLatin1Char('q')))
            windows->clickQuestionButton(step.mid(1).toUInt());
        else
            windows->clickVariant(step.mid(1).toUInt());
    }
}

void PaintingTest::paintOwnBackgrounds(bool used) const
{
    for (QWidget *window : {static_cast<QWidget *>(&form1()), static_cast<QWidget *>(&form2())}) {
        for (RadioButton *button : window->findChildren<RadioButton *>())
            button->ownBackground().setUsed(used);
        for (SpeedButton *button : window->findChildren<SpeedButton *>())
            button->ownBackground().setUsed(used);
        for (ListBox *list : window->findChildren<ListBox *>())
            list->ownBackground().setUsed(used);
    }
}

void PaintingTest::aClickRepaintsOnlyWhatItChanges_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("allowed");

    const QStringList variants
        = {QStringLiteral("RB1"), QStringLiteral("RB2"), QStringLiteral("RB3"), QStringLiteral("RB4")};
    QTest::newRow("a variant") << "q1 v1"
                               << "v2" << QStringList{QStringLiteral("RB1"), QStringLiteral("RB2")};
    // The first click on a variant takes the keyboard focus from the list.
    QTest::newRow("a first variant") << "q1"
                                     << "v3"
                                     << QStringList{QStringLiteral("RB3"),
                                                    QStringLiteral("ListBox1"),
                                                    QStringLiteral("ListBox1 rows")};
    // Ok empties the list and the variants, locks question 1 and opens
    // question 2, whose button lies partly under button 3.
    QTest::newRow("Ok") << "q1 v2"
                        << "ok"
                        << variants
            + QStringList{QStringLiteral("ListBox1 rows"),
                          QStringLiteral("SpeedButton1"),
                          QStringLiteral("SpeedButton2"),
                          QStringLiteral("SpeedButton3"),
                          QStringLiteral("SpeedButton16")};
    // Question 2 fills the list in a smaller font, which redraws the list's
    // frame too, and the variants.
    QTest::newRow("a question button") << "q1 v4 ok"
                                       << "q2"
                                       << variants
            + QStringList{QStringLiteral("ListBox1"),
                          QStringLiteral("ListBox1 rows"),
                          QStringLiteral("SpeedButton2"),
                          QStringLiteral("SpeedButton3")};
    QTest::newRow("Ok with nothing shown") << ""
                                           << "ok" << QStringList{QStringLiteral("SpeedButton16")};
}

void PaintingTest::aClickRepaintsOnlyWhatItChanges()
{
    QFETCH(QString, before);
    QFETCH(QString, click);
    QFETCH(QStringList, allowed);

    play(before);
    settle();
    PaintTrace trace;
    play(click);
    QCoreApplication::processEvents();

    const QSet<QString> extra = trace.painted - QSet<QString>(allowed.begin(), allowed.end());
    QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("also painted: ") + sorted(extra).join(QLatin1String(", "))));
    QVERIFY(!trace.painted.isEmpty());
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

    play(before);
    settle();
    PaintTrace trace;
    play(click);
    QCoreApplication::processEvents();
    QCOMPARE(trace.paints.value(QStringLiteral("ListBox1 rows")), 1);
    QTest::qWait(50);
    QCOMPARE(trace.paints.value(QStringLiteral("ListBox1 rows")), 1);
}

void PaintingTest::aFocusChangeRepaintsOnlyTheFocusFrame_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("resultList");

    QTest::newRow("the question list loses the focus") << "q1"
                                                       << "v2" << false;
    QTest::newRow("the question list gains the focus") << "q1 v2 backtab"
                                                       << "backtab" << false;
    QTest::newRow("the empty question list gains the focus") << "v2 backtab"
                                                             << "backtab" << false;
    QTest::newRow("the result window comes forward") << wholeTest + QStringLiteral(" w1") << "w2" << true;
    QTest::newRow("the result window goes back") << wholeTest + QStringLiteral(" w2") << "w1" << true;
}

// A list that gains or loses the keyboard focus, as its window comes
// forward or goes back too, repaints the focus frame of its current row, or
// of its top while it is empty, and none of its other rows.
void PaintingTest::aFocusChangeRepaintsOnlyTheFocusFrame()
{
    QFETCH(QString, before);
    QFETCH(QString, change);
    QFETCH(bool, resultList);

    play(before);
    settle();
    QListWidget *list = resultList ? windows->resultList() : windows->questionList();
    const QRect focusFrameRow = list->count() > 0
        ? list->visualItemRect(list->currentItem())
        : QRect(0, 0, list->viewport()->width(), list->fontMetrics().height() + 2);
    PaintTrace trace;
    play(change);
    QCoreApplication::processEvents();

    // A pixel around the row, where a smoothed frame may reach.
    const QRegion outside = trace.regions.value(list->viewport()) - focusFrameRow.adjusted(-1, -1, 1, 1);
    QVERIFY2(outside.isEmpty(),
             qPrintable(QStringLiteral("rows repainted beyond row %1: %2 pixels across")
                            .arg(list->currentRow())
                            .arg(outside.boundingRect().width())));
    QVERIFY(trace.regions.value(list).isEmpty());
}

// With colours of its own for an inactive window, a list repaints its rows
// when its window goes back, also while it has no keyboard focus.
void PaintingTest::aListInOtherColoursWhenInactiveRepaintsItsRows()
{
    QPalette palette = form1().palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkGreen);
    form1().setPalette(palette);
    play(QStringLiteral("q1 v2"));
    settle();

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCoreApplication::processEvents();
    const QImage painted = onScreen(form1());
    repaintWhole(form1());
    QCOMPARE(differingPixels(painted, onScreen(form1())), 0);
}

void PaintingTest::ownBackgroundsMatchWhatLiesBeneath_data()
{
    QTest::addColumn<QString>("clicks");

    QTest::newRow("start") << "";
    QTest::newRow("a question with a variant chosen") << "q1 v4 ok q2 v1 ok q3 v3";
    QTest::newRow("after Ok") << "q1 v4 ok q2 v1 ok q3 v3 ok";
    QTest::newRow("a pressed variant before question 1") << "v2";
    QTest::newRow("the focus back on the list") << "q1 v4 backtab backtab";
    QTest::newRow("the focus back on the empty list") << "v2 backtab backtab";
    QTest::newRow("the result window forward, back and forward") << wholeTest + QStringLiteral(" w1 w2 w1 w2");
    QTest::newRow("finished") << wholeTest;
}

// The windows as the clicks leave them, painted a piece at a time as the
// clicks change the controls that paint their own background, against the
// same windows painted anew with every control painted over its parents.
void PaintingTest::ownBackgroundsMatchWhatLiesBeneath()
{
    QFETCH(QString, clicks);

    settle();
    play(clicks);
    settle();
    const QList<QWidget *> shown = shownWindows();
    QList<QImage> painted;
    for (QWidget *window : shown)
        painted << onScreen(*window);

    paintOwnBackgrounds(false);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        repaintWhole(*shown.at(i));
        const QImage plain = onScreen(*shown.at(i));
        QVERIFY(!plain.isNull());
        const QString where = QStringLiteral("%1: %2 pixels differ")
                                  .arg(shown.at(i)->windowTitle())
                                  .arg(differingPixels(painted.at(i), plain));
        QVERIFY2(painted.at(i) == plain, qPrintable(where));
    }
}

QTEST_MAIN(PaintingTest)
#include "PaintingTest.moc"
