// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RadioButton.h"

bool RadioButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
