// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RadioButton.h"

#include <QPaintEvent>
#include <QPainter>

RadioButton::RadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

bool RadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

bool RadioButton::event(QEvent *event)
{
    const bool handled = QRadioButton::event(event);
    m_background.handleEvent(event);
    return handled;
}

void RadioButton::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        m_background.paint(painter);
    }
    QRadioButton::paintEvent(event);
}
