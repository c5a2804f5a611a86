// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Exam.h"
#include "QuestionWindowControls.h"
#include "ResultWindowControls.h"

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// What both windows show, in the state the program starts with.
struct FakeUi {
    std::vector<std::string> questionRows;
    std::optional<unsigned> selectedQuestionRow;
    std::optional<int> questionFontSize;
    std::array<std::string, 4> variantCaptions;
    std::array<bool, 4> variantChecked{};
    std::array<bool, 12> questionButtonEnabled{true};
    int resultWindowShows = 0;
    std::vector<std::string> resultRows;
    std::string gradeCaption = Exam::gradeCaptionBeforeResult();

    // Compares member by member, which lets a test copy the whole state, act, and check that
    // nothing moved.
    bool operator==(const FakeUi &) const = default;
};

// How gtest shows the windows where a comparison of them fails: field by
// field, the texts as they read, where its own printer would give the bytes.
void PrintTo(const FakeUi &ui, std::ostream *os);

// Both windows as plain state, behaving as the real controls do: checking one
// variant unchecks the others.
class FakeControls : public quiz::QuestionWindowControls, public quiz::ResultWindowControls
{
public:
    FakeUi ui;

    void clearQuestionList() override
    {
        // The selection goes with the rows, as its index would otherwise point at nothing.
        ui.questionRows.clear();
        ui.selectedQuestionRow.reset();
    }
    void addQuestionRow(const std::string &row) override { ui.questionRows.push_back(row); }
    void selectFirstQuestionRow() override { ui.selectedQuestionRow = 0; }
    void setQuestionFontSize(int pointSize) override { ui.questionFontSize = pointSize; }

    void setVariantCaption(unsigned variant, const std::string &caption) override
    {
        // Variants count from 1. Number 0 wraps to a huge index and 5 is past the end; at() throws
        // for both.
        ui.variantCaptions.at(variant - 1) = caption;
    }
    void setVariantChecked(unsigned variant, bool checked) override
    {
        // The group is emptied before one is set: with 4 checked, checking 2 leaves only 2.
        // Unchecking touches just its own button.
        if (checked)
            ui.variantChecked.fill(false);
        ui.variantChecked.at(variant - 1) = checked;
    }
    bool isVariantChecked(unsigned variant) const override { return ui.variantChecked.at(variant - 1); }

    void setQuestionButtonEnabled(unsigned number, bool enabled) override
    {
        ui.questionButtonEnabled.at(number - 1) = enabled;
    }

    void showResultWindow() override { ++ui.resultWindowShows; }
    void addResultRow(const std::string &row) override { ui.resultRows.push_back(row); }
    void setGradeCaption(const std::string &caption) override { ui.gradeCaption = caption; }

    std::vector<unsigned> enabledQuestionButtons() const
    {
        std::vector<unsigned> enabled;
        for (unsigned n = 1; n <= ui.questionButtonEnabled.size(); ++n) {
            if (ui.questionButtonEnabled[n - 1])
                enabled.push_back(n);
        }
        return enabled;
    }
};
