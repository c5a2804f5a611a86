// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OwnBackgroundControl.h"

#include <QToolButton>

// A button that paints what lies beneath it itself, so that pressing it, or
// enabling or disabling it, repaints the button alone and not the group box
// under it, and the button lying over its edge where it shows through.
class SpeedButton : public OwnBackgroundControl<QToolButton>
{
    Q_OBJECT

public:
    explicit SpeedButton(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    // What a button's look depends on, as far as it changes here.
    struct Look {
        bool down = false;
        bool enabled = true;
        bool underMouse = false;
        bool focused = false;
        bool checked = false;
        bool operator==(const Look &) const = default;
    };
    Look currentLook() const;

    Look m_look;
};
