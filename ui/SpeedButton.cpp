// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpeedButton.h"

#include <QPaintEvent>
#include <QPainter>

SpeedButton::SpeedButton(QWidget *parent)
    : QToolButton(parent)
{
}

bool SpeedButton::event(QEvent *event)
{
    const bool handled = QToolButton::event(event);
    m_background.handleEvent(event);
    return handled;
}

void SpeedButton::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        m_background.paint(painter, event->region());
    }
    QToolButton::paintEvent(event);
}
