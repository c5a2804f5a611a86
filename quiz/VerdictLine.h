// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Question.h"

#include <optional>
#include <string>

namespace quiz {

// The line recorded when a question is checked: right, wrong (naming the
// variant given and the right one), or no answer given.
std::string VerdictLine(const Question &question, std::optional<unsigned> chosenVariant);

} // namespace quiz
