// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exam.h"
#include "FakeControls.h"
#include "QuizFlow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Drives a real QuizFlow against fake windows and compares the resulting window state, verdicts
// and count with the exam. gtest builds a new fixture for each test, so a test starts with no
// question shown and button 1 enabled. The helpers go through questions in order by showing one,
// optionally checking a variant and clicking Ok.
class QuizFlowTest : public ::testing::Test
{
protected:
    // Shows question n, checks variant k if one is given, and clicks Ok.
    void answer(unsigned number, std::optional<unsigned> variant)
    {
        // Showing comes before checking, because showing a later question clears the variant
        // buttons and would lose the choice.
        flow.ShowQuestion(number);
        if (variant)
            controls.setVariantChecked(*variant, true);
        flow.CheckAnswer();
    }

    // Takes the questions before the given one without answering them.
    void skipTo(unsigned number)
    {
        // skipTo(3) passes questions 1 and 2 with no answer, which leaves the count of right
        // answers at 0.
        for (unsigned n = 1; n < number; ++n)
            answer(n, std::nullopt);
    }

    void answerAll(const std::vector<std::optional<unsigned>> &variants)
    {
        // Element 0 answers question 1; an empty element means Ok is clicked with nothing checked.
        for (unsigned n = 1; n <= variants.size(); ++n)
            answer(n, variants[n - 1]);
    }

    // Declared before flow, which is built with references to it. The one object plays both
    // windows, so ui shows the effects on either.
    FakeControls controls;
    quiz::QuizFlow flow{controls, controls};
};

// Takes the positions from the exam and not from the bank, so a wrong key in the bank lowers the
// count in the tests that use this.
std::vector<std::optional<unsigned>> allRight()
{
    std::vector<std::optional<unsigned>> variants;
    for (unsigned n = 1; n <= Exam::Size; ++n)
        variants.emplace_back(Exam::rightVariant(n));
    return variants;
}

} // namespace

TEST_F(QuizFlowTest, ShowingAQuestionFillsTheQuestionArea)
{
    skipTo(7);
    flow.ShowQuestion(7);

    EXPECT_EQ(controls.ui.questionRows, Exam::question(7).rows);
    EXPECT_EQ(controls.ui.variantCaptions, (std::array<std::string, 4>{"28", "3", "26", "19"}));
    EXPECT_EQ(controls.ui.selectedQuestionRow, 0u);
    EXPECT_EQ(controls.ui.questionFontSize, 8);
    EXPECT_EQ(flow.QuestionNo(), 7);
}

TEST_F(QuizFlowTest, EachQuestionSetsItsOwnFontSizeButTheFirst)
{
    std::vector<std::optional<int>> shownSizes;
    std::vector<std::optional<int>> expected;
    for (unsigned n = 1; n <= Exam::Size; ++n) {
        flow.ShowQuestion(n);
        // Read before Ok is clicked. For question 1 the value is still empty, as the fake starts
        // without a size and the flow must not set one.
        shownSizes.push_back(controls.ui.questionFontSize);
        expected.push_back(Exam::listFontSize(n));
        flow.CheckAnswer();
    }
    EXPECT_EQ(shownSizes, expected);
    // Question 12 set this size, and the Ok that followed must leave it in place.
    EXPECT_EQ(controls.ui.questionFontSize, 12) << "clearing the area keeps the last size";
}

TEST_F(QuizFlowTest, OkBeforeAnyQuestionChangesNothing)
{
    // A checked variant makes the test stricter: a flow that judged without a question would have
    // an answer to record.
    controls.setVariantChecked(4, true);
    const FakeUi before = controls.ui;

    flow.CheckAnswer();

    EXPECT_EQ(controls.ui, before);
    EXPECT_EQ(flow.QuestionNo(), 0);
    EXPECT_EQ(flow.RightCount(), 0);
    EXPECT_EQ(flow.ResultLine(1), "");
}

TEST_F(QuizFlowTest, OkEmptiesTheQuestionAreaAndUnlocksTheNextQuestion)
{
    skipTo(3);
    flow.ShowQuestion(3);
    controls.setVariantChecked(3, true);

    flow.CheckAnswer();

    EXPECT_TRUE(controls.ui.questionRows.empty());
    EXPECT_EQ(controls.ui.variantCaptions, (std::array<std::string, 4>{}));
    EXPECT_EQ(controls.ui.variantChecked, (std::array<bool, 4>{}));
    EXPECT_EQ(controls.ui.questionFontSize, 8);
    // Both halves matter: button 3 is locked again and button 4 is opened.
    EXPECT_EQ(controls.enabledQuestionButtons(), std::vector<unsigned>{4});
    EXPECT_EQ(flow.QuestionNo(), 3) << "the question checked last stays the current one";
    EXPECT_EQ(flow.ResultLine(3), Exam::verdictLine(3, Exam::rightVariant(3)));
    // Questions 1 and 2 were skipped, so the one right answer comes from question 3.
    EXPECT_EQ(flow.RightCount(), 1);
}

TEST_F(QuizFlowTest, OkWithNoVariantRecordsNoAnswerAndMovesOn)
{
    answer(1, std::nullopt);

    EXPECT_EQ(flow.ResultLine(1), Exam::verdictLine(1, std::nullopt));
    EXPECT_EQ(flow.RightCount(), 0);
    EXPECT_EQ(controls.enabledQuestionButtons(), std::vector<unsigned>{2});
}

TEST_F(QuizFlowTest, JudgesByTheRightVariantWhereCaptionsRepeat)
{
    skipTo(4);
    // Position 3 is given for both twins of a pair: it is right for 4 and 11 but wrong for 5 and
    // 10, hence a count of 2.
    answer(4, 3);
    answer(5, 3);
    answer(6, std::nullopt);
    answer(7, std::nullopt);
    answer(8, std::nullopt);
    answer(9, std::nullopt);
    answer(10, 3);
    answer(11, 3);

    EXPECT_EQ(flow.ResultLine(4), Exam::verdictLine(4, Exam::rightVariant(4)));
    EXPECT_EQ(flow.ResultLine(5), Exam::verdictLine(5, 3));
    EXPECT_EQ(flow.ResultLine(10), Exam::verdictLine(10, 3));
    EXPECT_EQ(flow.ResultLine(11), Exam::verdictLine(11, Exam::rightVariant(11)));
    EXPECT_EQ(flow.RightCount(), 2);
}

TEST_F(QuizFlowTest, AVariantCheckedBeforeQuestionOneStaysCheckedForIt)
{
    // Question 1 does not clear the buttons, so this early choice counts as its answer, and 4 is
    // the right one.
    controls.setVariantChecked(4, true);
    flow.ShowQuestion(1);
    EXPECT_TRUE(controls.isVariantChecked(4));

    flow.CheckAnswer();
    EXPECT_EQ(flow.ResultLine(1), Exam::verdictLine(1, Exam::rightVariant(1)));
    EXPECT_EQ(flow.RightCount(), 1);
}

TEST_F(QuizFlowTest, LaterQuestionsUncheckAVariantCheckedBeforeThem)
{
    answer(1, 4);
    // Position 2 is right for question 2, so a choice left standing would earn a point without an
    // answer.
    controls.setVariantChecked(2, true);

    flow.ShowQuestion(2);

    EXPECT_EQ(controls.ui.variantChecked, (std::array<bool, 4>{}));
}

TEST_F(QuizFlowTest, ShowingTheSameQuestionAgainShowsItAfresh)
{
    answer(1, 4);
    flow.ShowQuestion(2);
    controls.setVariantChecked(1, true);

    // The second showing drops variant 1, so the verdict must be "no answer" and not "wrong".
    flow.ShowQuestion(2);
    flow.CheckAnswer();

    EXPECT_EQ(flow.ResultLine(2), Exam::verdictLine(2, std::nullopt));
}

TEST_F(QuizFlowTest, ASecondOkOnACheckedQuestionChangesNothing)
{
    answer(1, 4);
    answer(2, 2);
    const FakeUi afterCheck = controls.ui;

    flow.CheckAnswer();
    EXPECT_EQ(controls.ui, afterCheck);

    // The right position checked on the caption-less buttons is no new answer.
    controls.setVariantChecked(2, true);
    // Taken after the new choice, so the comparison sees only what the two further clicks do.
    const FakeUi withLaterChoice = controls.ui;
    flow.CheckAnswer();
    flow.CheckAnswer();

    EXPECT_EQ(controls.ui, withLaterChoice);
    // Judging question 2 again would find its right position checked and raise this to 3.
    EXPECT_EQ(flow.RightCount(), 2);
    EXPECT_EQ(flow.ResultLine(2), Exam::verdictLine(2, Exam::rightVariant(2)));
}

TEST_F(QuizFlowTest, TheLastOkShowsTheResult)
{
    answerAll(allRight());

    EXPECT_EQ(controls.ui.resultWindowShows, 1);
    EXPECT_EQ(controls.ui.resultRows.size(), 12u);
    EXPECT_EQ(controls.ui.resultRows.back(), Exam::verdictLine(12, Exam::rightVariant(12)));
    EXPECT_EQ(controls.ui.gradeCaption, Exam::gradeCaption(5));
    EXPECT_EQ(flow.RightCount(), 12);
    // There is no thirteenth question to unlock, so the last Ok only locks button 12.
    EXPECT_TRUE(controls.enabledQuestionButtons().empty());
    EXPECT_TRUE(controls.ui.questionRows.empty());
}

TEST_F(QuizFlowTest, OkAfterTheResultShowsItAgainUnchanged)
{
    answerAll(allRight());
    // Position 1 is right for question 12, so judging it again would push the count to 13.
    controls.setVariantChecked(1, true);
    FakeUi expected = controls.ui;
    // The number of showings is the only difference allowed; result rows added a second time would
    // fail the comparison.
    expected.resultWindowShows = 2;

    flow.CheckAnswer();

    EXPECT_EQ(controls.ui, expected);
    EXPECT_EQ(flow.RightCount(), 12);
    EXPECT_EQ(flow.ResultLine(12), Exam::verdictLine(12, Exam::rightVariant(12)));
}

TEST_F(QuizFlowTest, AWholeRunYieldsTheResultRowsAndTheGrade)
{
    // Questions 2, 4 and 10 are answered wrongly and 7 not at all, which leaves 12 - 4 = 8 right
    // answers and a grade of 3.
    answerAll({4, 1, 3, 1, 1, 4, std::nullopt, 1, 4, 3, 3, 1});

    const std::vector<std::string> expected = {
        Exam::verdictLine(1, Exam::rightVariant(1)),
        Exam::verdictLine(2, 1),
        Exam::verdictLine(3, Exam::rightVariant(3)),
        Exam::verdictLine(4, 1),
        Exam::verdictLine(5, Exam::rightVariant(5)),
        Exam::verdictLine(6, Exam::rightVariant(6)),
        Exam::verdictLine(7, std::nullopt),
        Exam::verdictLine(8, Exam::rightVariant(8)),
        Exam::verdictLine(9, Exam::rightVariant(9)),
        Exam::verdictLine(10, 3),
        Exam::verdictLine(11, Exam::rightVariant(11)),
        Exam::verdictLine(12, Exam::rightVariant(12)),
    };
    EXPECT_EQ(controls.ui.resultRows, expected);
    EXPECT_EQ(flow.RightCount(), 8);
    EXPECT_EQ(controls.ui.gradeCaption, Exam::gradeCaption(3));
}

TEST_F(QuizFlowTest, OnlyTheNextQuestionIsEverUnlocked)
{
    for (unsigned n = 1; n <= Exam::Size; ++n) {
        // Checked before each answer, so the first pass covers the starting state with button 1
        // alone enabled.
        EXPECT_EQ(controls.enabledQuestionButtons(), std::vector<unsigned>{n});
        // Variant 1 is right for some questions and wrong for others, so unlocking is shown not to
        // depend on the verdict.
        answer(n, 1);
    }
    EXPECT_TRUE(controls.enabledQuestionButtons().empty());
}
