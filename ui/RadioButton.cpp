// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RadioButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

RadioButton::RadioButton(QWidget *parent)
    : OwnBackgroundControl(parent)
{
}

bool RadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

// Paints itself as the style paints a radio button: its round indicator,
// then its caption, then, when it has the focus, a focus frame. The
// indicator, the costliest of the three to draw, is kept with what lies
// beneath it for each look it takes.
void RadioButton::paintEvent(QPaintEvent * /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton button;
    initStyleOption(&button);

    QStyleOptionButton part = button;
    part.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &button, this);
    const OwnBackground::PartLook indicator{
        QStyle::PE_IndicatorRadioButton, part.state, part.rect, part.palette.cacheKey()};
    ownBackground().paintWithPart(painter, indicator, [this, &part](QPainter &on) {
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &part, &on, this);
    });

    part.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &button, this);
    painter.drawControl(QStyle::CE_RadioButtonLabel, part);

    if (button.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(button);
        focus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &button, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
