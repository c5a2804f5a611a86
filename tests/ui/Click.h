// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <rapidcheck.h>

#include <cstdint>
#include <ostream>

// One thing a user can do to the program's windows with the mouse, or with
// a key pressed in one of them.
struct Click {
    enum class Target : std::uint8_t {
        QuestionButton,         // SpeedButton<index>, whether enabled or not
        UnlockedQuestionButton, // whichever question button the rules have unlocked
        Variant,                // RB<index>
        Ok,
        QuestionListRow, // row <index> of the question list, if it has one
        ResultListRow,   // row <index> of the result list, if it is shown
        CloseResultWindow,
        CloseQuestionWindow, // ends the program
        Digit,               // the digit <index> of the main row, in <window>
        KeypadDigit,         // the keypad's digit <index>, in <window>
        Return,              // in <window>
        KeypadEnter,         // in <window>
        Tab,                 // in <window>
        Backtab,             // Shift+Tab, in <window>
        Escape,              // in <window>
        // Tab pressed in the question window until the keyboard focus is on
        // a control of the kind, then Space: on the unlocked question
        // button, on whichever variant the focus comes to (<index> once
        // known), or on Ok.
        SpaceOnQuestionButton,
        SpaceOnVariant,
        SpaceOnOk,
    };

    Target target = Target::Ok;
    unsigned index = 0;
    // For a key, the window it is pressed in: 1 the question window, 2 the
    // result window, if it is shown.
    unsigned window = 1;
};

void showValue(const Click &click, std::ostream &os);

// Clicks over every control and keys in either window, weighted so that a
// sequence of a few dozen often gets through all twelve questions to the
// result window.
rc::Gen<Click> arbitraryClick();

// Exactly `length` clicks. A failing sequence shrinks by dropping clicks.
rc::Gen<std::vector<Click>> clickSequence(std::size_t length);
