// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextLayoutCache.h"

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
    // Draws a caption of one line from its kept layout.
    void drawItemText(QPainter *painter,
                      const QRect &rect,
                      int flags,
                      const QPalette &palette,
                      bool enabled,
                      const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // The kept layout that a caption is drawn from, or null for a caption
    // that is drawn as Fusion draws it.
    const QTextLayout *captionLayout(const QPainter &painter, int flags, const QString &text) const;

    TextLayoutCache &captionLayouts() const { return m_captions; }
    // Lays out and draws off the screen a caption that the program's style
    // will draw on the control, so that drawing it shapes no text.
    static void layOutCaptionAhead(const QWidget &control, const QString &caption);

private:
    void drawTitle(QPainter *painter, const QStyleOptionGroupBox &box, const QRect &rect) const;

    mutable TextLayoutCache m_captions;
};

// Makes ProgramStyle the application's style. Call it once the application
// object exists.
void useProgramStyle();
