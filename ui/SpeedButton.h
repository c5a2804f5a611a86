// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OwnBackground.h"

#include <QToolButton>

// A button that paints what lies beneath it itself, so that pressing it, or
// enabling or disabling it, repaints the button alone and not the group box
// under it.
class SpeedButton : public QToolButton
{
    Q_OBJECT

public:
    explicit SpeedButton(QWidget *parent = nullptr);

    OwnBackground &ownBackground() { return m_background; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    OwnBackground m_background{*this};
};
