// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// The top-left corner nearest the frame's own that puts the frame, whole
// inside the area, beside the control (left of it, right of it, above or
// below it, with a gap between), where the frame covers the control; none
// where the area has no such place, or the frame covers nothing.
std::optional<QPoint> placeClearOf(const QRect &frame, const QRect &control, const QRect &area);

// Keeps the window, each time it is shown and when its screen changes size,
// off the control of another window, as placeClearOf places it, so that a
// small screen still shows the control whole beside it.
void keepClearOf(QWidget &window, QWidget &control);
