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
    const Look look = currentLook();
    if (look != m_look) {
        m_look = look;
        m_background.lookChanged();
    }
    return handled;
}

SpeedButton::Look SpeedButton::currentLook() const
{
    return {isDown(), isEnabled(), testAttribute(Qt::WA_UnderMouse), hasFocus(), isChecked()};
}

void SpeedButton::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        m_background.paint(painter);
    }
    QToolButton::paintEvent(event);
}
