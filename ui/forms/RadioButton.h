// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

// A radio button that a click anywhere inside its box chooses, whether it has
// a caption or not: the layout gives each variant a box wider than its
// caption, and a variant without one would otherwise take clicks only on its
// small circle.
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override;
};
