// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

QT_BEGIN_NAMESPACE
class QStyleOptionGroupBox;
QT_END_NAMESPACE

// The windows are laid out to the pixel, so the program draws them in one
// style that looks the same on every desktop: Fusion, with group boxes as the
// layout expects them. A group box's frame line runs through the middle of
// its title, which sits on the line in a gap, so a group box's frame starts
// half a title's height below its top edge and its controls lie inside it.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ProgramStyle();

    QRect subControlRect(ComplexControl control,
                         const QStyleOptionComplex *option,
                         SubControl subControl,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control,
                            const QStyleOptionComplex *option,
                            QPainter *painter,
                            const QWidget *widget) const override;

private:
    void drawTitle(QPainter *painter, const QStyleOptionGroupBox &box, const QRect &rect) const;
};

// Makes ProgramStyle the application's style. Call it once the application
// object exists.
void useProgramStyle();
