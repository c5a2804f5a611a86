// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QRect>

QT_BEGIN_NAMESPACE
class QScreen;
class QWidget;
QT_END_NAMESPACE

// The top-left corner that puts a window's frame inside an area of the
// screen: where it is, if the whole frame fits there; otherwise moved as
// little as brings it inside, its top-left corner first where the area is
// smaller than the frame.
QPoint positionInside(const QRect &frame, const QRect &area);

// Keeps a window whole on the screen that it opens on: each time the window
// is shown, it is moved inside the screen's available area if it does not
// fit where it is, and again once its frame is known if the frame does not;
// and again whenever its screen changes size or it moves to another screen,
// as a projector plugged in or a laptop's lid closed can make it. Otherwise a
// window that the user moves afterwards stays where the user put it.
class OnScreenPlacement : public QObject
{
    Q_OBJECT

public:
    // Watches the window from now on, as its child.
    explicit OnScreenPlacement(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frameMargins() const;
    bool hasFrame() const;
    void place();
    void watchScreen(QScreen *screen);
    void placeOnChangedScreen();

    QWidget &m_window;
    // Where the window was when it was shown.
    QPoint m_position;
    bool m_awaitingFrame = false;
    bool m_painted = false;
    bool m_watchingScreens = false;
    QMetaObject::Connection m_screenSize;
};
