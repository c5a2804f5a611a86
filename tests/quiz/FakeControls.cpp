// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeControls.h"

#include <ostream>

namespace {

// Prints a whole FakeUi as readable text when a gtest comparison fails. PrintTo walks through the
// fields and leaves lists, optional values and flags to the three templates, which all write to
// the same stream.
template<typename Texts>
void printTexts(std::ostream &os, const char *what, const Texts &texts)
{
    os << "\n  " << what << ":";
    // The quotes make leading and trailing spaces visible.
    for (const std::string &text : texts)
        os << "\n    \"" << text << '"';
}

template<typename Value>
void printOptional(std::ostream &os, const char *what, const std::optional<Value> &value)
{
    os << "\n  " << what << ": ";
    if (value)
        os << *value;
    else
        os << "none";
}

template<typename Flags>
void printNumbersOfSet(std::ostream &os, const char *what, const Flags &flags)
{
    os << "\n  " << what << ":";
    // Prints positions counted from 1, so flags {false, true, false, true} read as "2 4".
    for (std::size_t n = 1; n <= flags.size(); ++n) {
        if (flags[n - 1])
            os << ' ' << n;
    }
}

} // namespace

// A field added to FakeUi needs a line here too: operator== would compare it, but the two printed
// states would look alike.
void PrintTo(const FakeUi &ui, std::ostream *os)
{
    printTexts(*os, "question rows", ui.questionRows);
    printOptional(*os, "selected question row", ui.selectedQuestionRow);
    printOptional(*os, "question font size", ui.questionFontSize);
    printTexts(*os, "variant captions", ui.variantCaptions);
    printNumbersOfSet(*os, "checked variants", ui.variantChecked);
    printNumbersOfSet(*os, "enabled question buttons", ui.questionButtonEnabled);
    *os << "\n  result window shown: " << ui.resultWindowShows << " times";
    printTexts(*os, "result rows", ui.resultRows);
    *os << "\n  grade caption: \"" << ui.gradeCaption << '"';
}
