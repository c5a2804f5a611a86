// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OwnBackground.h"

#include <QPaintEvent>
#include <QPainter>

// A control of the given Qt class that paints what lies beneath it itself
// (see OwnBackground): it hands its events to its background after the
// class has handled them, and paints the background before the control.
template<typename Control>
class OwnBackgroundControl : public Control
{
public:
    using Control::Control;

    OwnBackground &ownBackground() { return m_background; }

protected:
    bool event(QEvent *event) override
    {
        const bool handled = Control::event(event);
        m_background.handleEvent(event);
        return handled;
    }

    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            m_background.paint(painter);
        }
        Control::paintEvent(event);
    }

private:
    OwnBackground m_background{*this};
};
