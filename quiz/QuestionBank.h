// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Question.h"

namespace quiz::QuestionBank {

inline constexpr unsigned Size = 12;

// The question with the given number, 1..Size.
const Question &question(unsigned number);

} // namespace quiz::QuestionBank
