// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

QT_BEGIN_NAMESPACE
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
void keepOnScreen(QWidget &window);
