// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE
class ListBox;

// Lay out, and draw once off the screen, the lines the result window can
// show, in the fonts the window draws them in: a question's verdict for
// each answer and for none, and every grade. Their layouts are kept, so
// that the last Ok shapes no text and makes no image of a glyph.
void rehearseVerdicts(ListBox &verdicts, unsigned question);
void rehearseGrades(QLabel &grade);
