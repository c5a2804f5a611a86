// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GroupBoxNames.h"

#include <QGroupBox>

void nameGroupBoxesByTheirTitles(QWidget &window)
{
    for (QGroupBox *box : window.findChildren<QGroupBox *>()) {
        if (box->accessibleName().isEmpty())
            box->setAccessibleName(box->title());
    }
}
