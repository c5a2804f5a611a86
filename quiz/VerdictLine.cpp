// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VerdictLine.h"

namespace quiz {
namespace {

// Builds the verdict text from a shared head and one of three endings. The wrong-answer ending
// cites both variants as position and caption, such as "1) Real" against "4) Nat".
std::string variantCited(const Question &question, unsigned k)
{
    return std::to_string(k) + ") " + question.variant(k);
}

} // namespace

std::string VerdictLine(const Question &question, std::optional<unsigned> chosenVariant)
{
    const std::string head = "№" + std::to_string(question.Number);
    // Emptiness has to be ruled out first, because the lines below dereference the optional.
    if (!chosenVariant)
        return head + " - ОТВЕТ НЕ ДАН!";
    if (*chosenVariant == question.RightVariant)
        return head + " - ПРАВИЛЬНО!";
    return head + " - НЕПРАВИЛЬНО! ДАН ОТВЕТ - " + variantCited(question, *chosenVariant) + "! ВЕРНЫЙ - "
        + variantCited(question, question.RightVariant) + "!";
}

} // namespace quiz
