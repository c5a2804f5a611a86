// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <rapidcheck.h>

#include <ostream>

// One thing a user can do to the program's windows with the mouse.
struct Click {
    enum class Target {
        QuestionButton,         // SpeedButton<index>, whether enabled or not
        UnlockedQuestionButton, // whichever question button the rules have unlocked
        Variant,                // RB<index>
        Ok,
        QuestionListRow, // row <index> of the question list, if it has one
        ResultListRow,   // row <index> of the result list, if it is shown
        CloseResultWindow,
        CloseQuestionWindow, // ends the program
    };

    Target target = Target::Ok;
    unsigned index = 0;
};

void showValue(const Click &click, std::ostream &os);

// Clicks over every control, weighted so that a sequence of a few dozen often
// gets through all twelve questions to the result window.
rc::Gen<Click> arbitraryClick();

// Exactly `length` clicks. A failing sequence shrinks by dropping clicks.
rc::Gen<std::vector<Click>> clickSequence(std::size_t length);
