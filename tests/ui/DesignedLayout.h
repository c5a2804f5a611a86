// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReadableText.h"

#include <QList>
#include <QRect>
#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// The layout as it was designed, written out once for the window tests to
// hold the forms to: what a form changes here is a change of the design.
namespace DesignedLayout {

struct Window {
    QString title;
    QRect geometry;
    bool minimiseButton;
};

// A control's place in the widget it lies in.
struct Control {
    QString name;
    QString parent;
    QRect geometry;
};

extern const Window questionWindow;
extern const Window resultWindow;
extern const QList<Control> questionWindowControls;
extern const QList<Control> resultWindowControls;

// Fails the running test where the window's title, size, place or title-bar
// buttons are not as designed: fixed in size, a close button, no maximise
// button, and a minimise button only where the design has one.
void verifyWindow(const QWidget &window, const Window &designed);

} // namespace DesignedLayout
