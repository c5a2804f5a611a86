// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Click.h"

#include <vector>

// Puts a click into words for failure reports, and generates random clicks singly or as whole
// sequences. The private helpers each make a generator for one kind of click, arbitraryClick mixes
// them by weight, and clickSequence draws a fixed number from that mix. The wording relies on the
// order of Click::Target, in which the mouse targets come before Digit and the keys from Digit on.
void showValue(const Click &click, std::ostream &os)
{
    switch (click.target) {
    case Click::Target::QuestionButton:
        os << "question button " << click.index;
        break;
    case Click::Target::UnlockedQuestionButton:
        os << "the unlocked question button";
        break;
    case Click::Target::Variant:
        os << "variant " << click.index;
        break;
    case Click::Target::Ok:
        os << "Ok";
        break;
    case Click::Target::QuestionListRow:
        os << "question list row " << click.index;
        break;
    case Click::Target::ResultListRow:
        os << "result list row " << click.index;
        break;
    case Click::Target::CloseResultWindow:
        os << "close the result window";
        break;
    case Click::Target::CloseQuestionWindow:
        os << "close the question window";
        break;
    case Click::Target::Digit:
        os << "key " << click.index;
        break;
    case Click::Target::KeypadDigit:
        os << "keypad key " << click.index;
        break;
    case Click::Target::Return:
        os << "key Return";
        break;
    case Click::Target::KeypadEnter:
        os << "keypad key Enter";
        break;
    case Click::Target::Tab:
        os << "key Tab";
        break;
    case Click::Target::Backtab:
        os << "keys Shift+Tab";
        break;
    case Click::Target::Escape:
        os << "key Escape";
        break;
    // The three Space steps return at once, as their wording stands without the window that the
    // code after the switch adds.
    case Click::Target::SpaceOnQuestionButton:
        os << "Tab to the unlocked question button, then Space";
        return;
    case Click::Target::SpaceOnVariant:
        // The index is 0 as generated, and pressSpaceOn fills in the variant that the focus
        // reached, so a step described before it runs reads "a variant (0)".
        os << "Tab to a variant (" << click.index << "), then Space";
        return;
    case Click::Target::SpaceOnOk:
        os << "Tab to Ok, then Space";
        return;
    }
    // Click{Digit, 3, 2} reads "key 3 in the result window". A mouse target added after Digit in
    // the enum would wrongly gain such an ending.
    if (click.target >= Click::Target::Digit)
        os << (click.window == 1 ? " in the question window" : " in the result window");
}

namespace {

// Both ends are included: inRange leaves out its upper bound, hence the + 1, so 1 and 4 give 1 to
// 4. The window keeps its default of 1.
rc::Gen<Click> clickOn(Click::Target target, unsigned first, unsigned last)
{
    return rc::gen::map(rc::gen::inRange(first, last + 1), [target](unsigned index) { return Click{target, index}; });
}

rc::Gen<Click> clickOn(Click::Target target)
{
    return rc::gen::just(Click{target, 0});
}

// With the default bounds the range is 0 to 0, which gives a key without a number the index 0.
rc::Gen<Click> keyIn(unsigned window, Click::Target key, unsigned first = 0, unsigned last = 0)
{
    const auto keyAt = [window, key](unsigned index) { return Click{key, index, window}; };
    return rc::gen::map(rc::gen::inRange(first, last + 1), keyAt);
}

} // namespace

rc::Gen<Click> arbitraryClick()
{
    using Target = Click::Target;
    // The weights are relative and add up to 1011, so Ok comes up about once in five clicks, and a
    // new entry lowers the share of the others. Rows may lie past the end of a list, as perform
    // wraps them round.
    return rc::gen::weightedOneOf<Click>({
        {200, clickOn(Target::UnlockedQuestionButton)},
        {60, clickOn(Target::QuestionButton, 1, 12)},
        {150, clickOn(Target::Variant, 1, 4)},
        {200, clickOn(Target::Ok)},
        {30, clickOn(Target::QuestionListRow, 0, 6)},
        {12, clickOn(Target::ResultListRow, 0, 11)},
        {12, clickOn(Target::CloseResultWindow)},
        // Rare, as it ends the sequence: about one in eight has it.
        {1, clickOn(Target::CloseQuestionWindow)},
        {60, keyIn(1, Target::Digit, 1, 4)},
        {30, keyIn(1, Target::KeypadDigit, 1, 4)},
        {60, keyIn(1, Target::Return)},
        {30, keyIn(1, Target::KeypadEnter)},
        {20, keyIn(1, Target::Tab)},
        {10, keyIn(1, Target::Backtab)},
        {4, keyIn(1, Target::Escape)},
        {4, keyIn(2, Target::Digit, 1, 4)},
        {4, keyIn(2, Target::Return)},
        {4, keyIn(2, Target::Tab)},
        {10, keyIn(2, Target::Escape)},
        {40, keyIn(1, Target::SpaceOnQuestionButton)},
        {30, keyIn(1, Target::SpaceOnVariant)},
        {40, keyIn(1, Target::SpaceOnOk)},
    });
}

rc::Gen<std::vector<Click>> clickSequence(std::size_t length)
{
    return [length](const rc::Random &random, int size) {
        // Taking only the value drops the shrinks of the single clicks, so a click keeps its
        // target and index while a failure is reduced.
        std::vector<Click> clicks
            = rc::gen::container<std::vector<Click>>(length, arbitraryClick())(random, size).value();
        // Each shortened sequence can be shortened again, and the clicks left stay in their order.
        return rc::shrinkable::shrinkRecur(std::move(clicks), &rc::shrink::removeChunks<std::vector<Click>>);
    };
}
