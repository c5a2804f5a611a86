// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedLayout.h"
#include "KeepClear.h"
#include "OnScreenPlacement.h"
#include "QuizWindows.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

// Both windows open whole on the screen, at their designed places where the
// screen has room for them. The test runs on screens of several sizes.
class ScreenPlacementTest : public QuizWindowsTest
{
    Q_OBJECT

private slots:
    void aFrameIsMovedAsLittleAsBringsItInside_data();
    void aFrameIsMovedAsLittleAsBringsItInside();
    void aFrameOverAControlGoesAsLittleAsShowsIt_data();
    void aFrameOverAControlGoesAsLittleAsShowsIt();
    void bothWindowsOpenWholeOnTheScreen();
    void theResultWindowComesBackWholeWhereTheUserLeftIt();
    void aWindowAskedToFillTheScreenStaysAsItWas_data();
    void aWindowAskedToFillTheScreenStaysAsItWas();

private:
    // The available geometry leaves out panels and docks, so its top left corner need not be at 0,
    // 0. Places on the screen are therefore counted from the area's own edges.
    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

// The expected places follow from the sizes: a frame of 465 by 347 on a screen of 800 by 600 can
// start at 800 - 465 = 335 and 600 - 347 = 253 at the furthest. Rows that stick out on one side
// only also check that the other coordinate stays as it was.
void ScreenPlacementTest::aFrameIsMovedAsLittleAsBringsItInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("position");

    const QRect screen(0, 0, 800, 600);
    QTest::newRow("fits") << QRect(394, 207, 300, 300) << screen << QPoint(394, 207);
    // The frame ends exactly at the edges, 335 + 465 = 800 and 253 + 347 = 600, so a limit wrong
    // by one pixel would move it.
    QTest::newRow("fits exactly") << QRect(335, 253, 465, 347) << screen << QPoint(335, 253);
    QTest::newRow("off the right") << QRect(394, 100, 465, 347) << screen << QPoint(335, 100);
    QTest::newRow("off the bottom") << QRect(10, 285, 465, 347) << screen << QPoint(10, 253);
    QTest::newRow("off both") << QRect(394, 285, 465, 347) << screen << QPoint(335, 253);
    QTest::newRow("off the top left") << QRect(-20, -5, 465, 347) << screen << QPoint(0, 0);
    // No place holds 900 pixels across 800, so the left edge wins and the right one is cut off.
    // The vertical place, which fits, stays at 100.
    QTest::newRow("wider than the screen") << QRect(394, 100, 900, 347) << screen << QPoint(0, 100);
    QTest::newRow("larger than the screen") << QRect(394, 285, 900, 700) << screen << QPoint(0, 0);
    // The area begins at 28 rather than 0: a place worked out from the area's size alone would
    // leave the frame at 10, under the panel.
    QTest::newRow("below a top panel") << QRect(394, 10, 465, 347) << QRect(0, 28, 1024, 572) << QPoint(394, 28);
    QTest::newRow("beside a left panel") << QRect(20, 285, 465, 347) << QRect(48, 0, 976, 768) << QPoint(48, 285);
}

void ScreenPlacementTest::aFrameIsMovedAsLittleAsBringsItInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, position);

    QCOMPARE(positionInside(frame, area), position);
}

// The result window's frame (451 by 288) over the question window's Ok
// (75 by 25), on pages of a browser's sizes.
void ScreenPlacementTest::aFrameOverAControlGoesAsLittleAsShowsIt_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("control");
    QTest::addColumn<QRect>("area");
    // An empty place stands for two outcomes: the frame needs no move, or no place on the page is
    // clear of the control.
    QTest::addColumn<std::optional<QPoint>>("place");

    const QSize result(451, 288);
    const QRect ok(762, 382, 75, 25);
    QTest::newRow("clear of it") << QRect(QPoint(447, 60), result) << ok << QRect(0, 0, 1280, 1024)
                                 << std::optional<QPoint>();
    // The frame ends at 91 + 288 = 379, 3 pixels above the control at 382. It covers nothing, yet
    // it goes up by one, as a gap of 4 is kept.
    QTest::newRow("within the gap") << QRect(QPoint(447, 91), result) << ok << QRect(0, 0, 1280, 1024)
                                    << std::optional(QPoint(447, 90));
    // Going above moves the frame 207 - 90 = 117 pixels, going left to 762 - 4 - 451 = 307 moves
    // it 140. Below it would end at 411 + 288 = 699 of 506, and to the right at 841 + 451 = 1292
    // of 1093.
    QTest::newRow("above it, nearest") << QRect(QPoint(447, 207), result) << ok << QRect(0, 0, 1093, 506)
                                       << std::optional(QPoint(447, 90));
    // Above, the frame would start at 200 - 4 - 288 = -92, off the page, so the move of 140 to the
    // left is what remains.
    QTest::newRow("left of it, where it cannot go above") << QRect(QPoint(447, 207), result) << QRect(762, 200, 75, 25)
                                                          << QRect(0, 0, 1093, 506) << std::optional(QPoint(307, 207));
    // Below starts at 290 + 25 + 4 = 319, only 19 pixels down. Above would miss the page by 2
    // pixels: 290 - 4 - 288 = -2.
    QTest::newRow("below it, nearest") << QRect(QPoint(100, 300), result) << QRect(300, 290, 75, 25)
                                       << QRect(0, 0, 1280, 1024) << std::optional(QPoint(100, 319));
    QTest::newRow("nowhere on a page too small")
        << QRect(QPoint(0, 0), result) << QRect(200, 150, 75, 25) << QRect(0, 0, 480, 320) << std::optional<QPoint>();
}

void ScreenPlacementTest::aFrameOverAControlGoesAsLittleAsShowsIt()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, control);
    QFETCH(QRect, area);
    QFETCH(std::optional<QPoint>, place);

    QCOMPARE(placeClearOf(frame, control, area), place);
}

void ScreenPlacementTest::bothWindowsOpenWholeOnTheScreen()
{
    form2().showResultWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form2()));

    const QRect area = screenArea();
    QVERIFY2(area.contains(form1().frameGeometry()), "the question window sticks out of the screen");
    QVERIFY2(area.contains(form2().frameGeometry()), "the result window sticks out of the screen");
    // Where there is room, exactly where they were laid out.
    const QPoint questionPlace = DesignedLayout::questionWindow.geometry.topLeft();
    const QPoint resultPlace = DesignedLayout::resultWindow.geometry.topLeft();
    // Room is judged with the frames' real sizes, since the title bar and borders depend on the
    // desktop and are known only once the windows are shown.
    const bool roomy = area.contains(QRect(questionPlace, form1().frameGeometry().size()))
        && area.contains(QRect(resultPlace, form2().frameGeometry().size()));
    // An area this large must have the room. Without this check a frame grown too big would
    // quietly skip the exact comparison below.
    if (area.width() >= 1280 && area.height() >= 1024)
        QVERIFY(roomy);
    if (roomy) {
        // For a window, pos() is the corner of its frame, not of its contents, so the designed
        // places are the frames' corners too.
        QCOMPARE(form1().pos(), questionPlace);
        QCOMPARE(form2().pos(), resultPlace);
    }
}

void ScreenPlacementTest::theResultWindowComesBackWholeWhereTheUserLeftIt()
{
    form2().showResultWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form2()));
    form2().close();

    const QRect area = screenArea();
    const QPoint userPlace(area.left() + 20, area.top() + 30);
    // The window is moved while closed, so the next showing has to keep a place it did not choose
    // itself.
    form2().move(userPlace);
    form2().showResultWindow();
    QCOMPARE(form2().pos(), userPlace);
    form2().close();

    // Dragged half off the screen, it comes back whole.
    form2().move(area.right() - (form2().width() / 2), userPlace.y());
    // On an area 800 wide, a window of 451 without borders starts at 799 - 225 = 574 and would end
    // at 1024. Brought back, it starts at 349.
    form2().showResultWindow();
    QVERIFY(area.contains(form2().frameGeometry()));
    // Touching the right edge shows that it came back by the least move, not to its designed place
    // or the middle.
    QCOMPARE(form2().frameGeometry().right(), area.right());
}

void ScreenPlacementTest::aWindowAskedToFillTheScreenStaysAsItWas_data()
{
    QTest::addColumn<bool>("resultWindow");
    QTest::addColumn<Qt::WindowState>("state");

    for (const bool resultWindow : {false, true}) {
        const char *window = resultWindow ? "result window" : "question window";
        QTest::addRow("%s maximised", window) << resultWindow << Qt::WindowMaximized;
        QTest::addRow("%s full screen", window) << resultWindow << Qt::WindowFullScreen;
    }
}

// As a desktop's shortcut or the maximise button of a title bar that Qt
// draws itself asks it.
void ScreenPlacementTest::aWindowAskedToFillTheScreenStaysAsItWas()
{
    QFETCH(bool, resultWindow);
    QFETCH(Qt::WindowState, state);
    if (resultWindow)
        form2().showResultWindow();
    // The cast gives both branches the common type QWidget &, which the conditional needs to yield
    // a reference to the window itself.
    QWidget &window = resultWindow ? static_cast<QWidget &>(form2()) : form1();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();

    window.windowHandle()->setWindowStates(state);
    // Nothing is expected to change, so there is no condition to wait for: a fixed time lets the
    // request and any answer to it be handled before the checks.
    QTest::qWait(50);
    QCOMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);
    // The widget keeps its own copy of the state, which must agree with the window's. Being active
    // is part of that copy and does not matter here.
    QCOMPARE(window.windowState() & ~Qt::WindowActive, Qt::WindowNoState);
    QCOMPARE(window.geometry(), before);
}

QTEST_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
