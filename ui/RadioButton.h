// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OwnBackgroundControl.h"

#include <QRadioButton>

// A radio button that a click anywhere inside its box chooses, whether it has
// a caption or not: the layout gives each variant a box wider than its
// caption, and a variant without one would otherwise take clicks only on its
// small circle. It paints what lies beneath it itself, so that choosing it
// repaints the button alone and not the group box under it, and keeps its
// circle drawn over that for each look the circle takes.
class RadioButton : public OwnBackgroundControl<QRadioButton>
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
};
