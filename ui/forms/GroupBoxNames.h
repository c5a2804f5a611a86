// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Names each titled group box of a window by its title for screen readers,
// unless the form gives it a name of its own: Qt reads a box inside another
// by the outer box's title, so the title written once in the form would
// otherwise have to be written again as the name.
void nameGroupBoxesByTheirTitles(QWidget &window);
