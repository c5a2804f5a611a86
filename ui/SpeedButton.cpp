// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpeedButton.h"

SpeedButton::SpeedButton(QWidget *parent)
    : OwnBackgroundControl(parent)
{
}

// A change of look is told to the controls lying over this one before the
// repaint that shows it.
bool SpeedButton::event(QEvent *event)
{
    const bool handled = OwnBackgroundControl::event(event);
    const Look look = currentLook();
    if (look != m_look) {
        m_look = look;
        ownBackground().lookChanged();
    }
    return handled;
}

SpeedButton::Look SpeedButton::currentLook() const
{
    return {isDown(), isEnabled(), testAttribute(Qt::WA_UnderMouse), hasFocus(), isChecked()};
}
