// The material dialog: overriding a value, the values that follow it, and "Принять".
#include "session_fixture.h"

namespace vertan::testing {
namespace {

std::string ShownText(const Session& s, Override which) {
    return s.overrides()[which].text;
}

TEST_F(SessionTest, ATypedEbIsFollowedByTheComputedEb1AtEveryKeystroke) {
    session.OverrideClicked(Override::Eb, true);
    EXPECT_EQ(ShownText(session, Override::Eb), "32500,0");  // checking changes no value
    session.Button_CalculateClick();

    // B30, humidity 40–75 %, long-term loads: Eb1 = Eb / (1 + 2.3). A value on its way, below
    // the range of Eb, is marked and waits like a text that is not a number.
    for (const char* typed : {"3", "30", "300", "3000"}) {
        session.OverrideTextEdited(Override::Eb, typed);
        EXPECT_EQ(ShownText(session, Override::Eb1), "9848,5");
        EXPECT_NE(session.overrideProblem(Override::Eb), "");
    }
    session.OverrideTextEdited(Override::Eb, "30000");
    EXPECT_EQ(session.results().kmaxText, "***");
    EXPECT_EQ(ShownText(session, Override::Eb1), "9090,9");
    EXPECT_EQ(session.project().materials.Eb, 30000.0);
}

// An emptied box is an unfinished text, not an error: it is marked, nothing is recomputed, and
// the message waits until the box is left or the values are accepted.
TEST_F(SessionTest, AnEmptyOverrideBoxIsMarkedUntilLeftAndTypingOnRecovers) {
    session.OverrideClicked(Override::Eb, true);
    const std::string eb1 = ShownText(session, Override::Eb1);
    session.OverrideTextEdited(Override::Eb, "");
    EXPECT_TRUE(prompts.TakeErrors().empty());
    EXPECT_EQ(ShownText(session, Override::Eb1), eb1);
    const std::string problem = "Модуль упругости бетона при сжатии Eb, МПа: «» не является числом";
    EXPECT_EQ(session.overrideProblem(Override::Eb), problem);

    session.OverrideClicked(Override::Rs, true);  // another value typed meanwhile waits too
    prompts.TakeErrors();
    session.OverrideTextEdited(Override::Rs, "300");
    EXPECT_TRUE(prompts.TakeErrors().empty());

    session.OverrideFocusLeft(Override::Eb);
    EXPECT_EQ(prompts.TakeErrors(), std::vector<std::string>{problem});
    session.OverrideFocusLeft(Override::Eb);  // passing through again: said once is enough
    EXPECT_TRUE(prompts.TakeErrors().empty());
    EXPECT_FALSE(session.MaterialApplyClick());
    EXPECT_EQ(prompts.TakeErrors(), std::vector<std::string>{problem});

    session.OverrideTextEdited(Override::Eb, "30000");
    EXPECT_EQ(session.overrideProblem(Override::Eb), "");
    EXPECT_EQ(ShownText(session, Override::Eb1), "9090,9");
    session.OverrideFocusLeft(Override::Eb);
    EXPECT_TRUE(prompts.TakeErrors().empty());
}

TEST_F(SessionTest, AnOverriddenEb1OrRscStandsAlone) {
    session.OverrideClicked(Override::Eb1, true);
    session.OverrideClicked(Override::Eb, true);
    session.OverrideClicked(Override::Rsc, true);
    session.OverrideClicked(Override::Rs, true);
    session.Button_CalculateClick();

    session.OverrideTextEdited(Override::Eb, "30000");
    session.OverrideTextEdited(Override::Rs, "300");
    EXPECT_EQ(ShownText(session, Override::Eb1), "9848,5");  // 32500 / 3.3
    EXPECT_EQ(ShownText(session, Override::Rsc), "434,8");   // 500 / 1.15
    EXPECT_TRUE(ResultsCurrent());
}

TEST_F(SessionTest, ATypedRsIsFollowedByTheComputedRsc) {
    session.OverrideClicked(Override::Rs, true);
    session.OverrideTextEdited(Override::Rs, "300");
    EXPECT_EQ(ShownText(session, Override::Rsc), "300,0");
}

// "Принять" is an input change: the result computed with the old strength is out of date.
TEST_F(SessionTest, AcceptAppliesTypedValuesAndInvalidatesTheResults) {
    session.OverrideClicked(Override::Ry, true);
    session.Button_CalculateClick();
    session.OverrideTextEdited(Override::Ry, "300");
    EXPECT_NE(session.project().materials.Ry, 300.0);  // waits for a recomputation
    ASSERT_TRUE(ResultsCurrent());

    EXPECT_TRUE(session.MaterialApplyClick());
    EXPECT_EQ(session.project().materials.Ry, 300.0);
    EXPECT_FALSE(ResultsCurrent());
    EXPECT_TRUE(session.resultsStale());
    EXPECT_TRUE(session.document().modified);
}

// A row that cannot be read keeps the dialog open and is the one to show; the results are
// out of date all the same.
TEST_F(SessionTest, AcceptWithAnUnreadableRowKeepsTheDialogOpenAndNamesTheRow) {
    session.OverrideClicked(Override::Rb, true);
    session.OverrideClicked(Override::Es, true);
    session.Button_CalculateClick();
    EXPECT_EQ(session.FirstUnreadableOverride(), std::nullopt);
    session.OverrideTextEdited(Override::Rb, "18 МПа");

    EXPECT_FALSE(session.MaterialApplyClick());
    EXPECT_EQ(prompts.TakeErrors().size(), 1u);
    EXPECT_EQ(session.FirstUnreadableOverride(), Override::Rb);
    EXPECT_FALSE(ResultsCurrent());

    session.OverrideTextEdited(Override::Rb, "18");
    EXPECT_TRUE(session.MaterialApplyClick());
    EXPECT_EQ(session.project().materials.Rb, 18.0);
}

// «Отмена» returns to the overrides the dialog was opened with: an override ticked before
// stays with its text, what was ticked or typed since is undone, the materials follow.
TEST_F(SessionTest, CancelUndoesWhatWasChangedSinceTheDialogOpened) {
    session.Button4Click();
    session.OverrideClicked(Override::Rb, true);
    session.OverrideTextEdited(Override::Rb, "20,0");
    ASSERT_TRUE(session.MaterialApplyClick());
    session.Button4Click();  // opened again: Rb = 20 is the state to return to

    session.OverrideTextEdited(Override::Rb, "25,0");
    session.OverrideClicked(Override::Eb, true);
    session.OverrideTextEdited(Override::Eb, "30000");
    EXPECT_EQ(session.project().materials.Eb, 30000.0);
    session.MaterialCancelClick();
    EXPECT_TRUE(session.overrides().IsSet(Override::Rb));
    EXPECT_EQ(ShownText(session, Override::Rb), "20,0");
    EXPECT_EQ(session.project().materials.Rb, 20.0);
    EXPECT_FALSE(session.overrides().IsSet(Override::Eb));
    EXPECT_EQ(ShownText(session, Override::Eb), "32500,0");
    EXPECT_EQ(session.project().materials.Eb, 32500.0);

    // Nothing changed since: the results stay.
    session.Button_CalculateClick();
    session.Button4Click();
    session.MaterialCancelClick();
    EXPECT_NE(session.results().kmaxText, "***");
}

// After New the dialog's way back is the cleared overrides, not the discarded project's.
TEST_F(SessionTest, CancelAfterNewKeepsTheOverridesCleared) {
    session.OverrideClicked(Override::Rb, true);
    session.Button4Click();  // opened with Rb ticked
    prompts.AnswerSaveQuestion(false);
    session.NNewClick();
    session.MaterialCancelClick();
    EXPECT_FALSE(session.overrides().IsSet(Override::Rb));
}

// εb2 typed as 3,5 (meant 0,0035) would give a valid run with kmax 0,726: it is refused where
// it is typed, and no run takes it.
TEST_F(SessionTest, AcceptWithAValueOutsideItsRangeKeepsTheDialogOpenAndNamesTheRange) {
    const std::string refused = "Значение εb2 = 3,5 вне допустимого диапазона 0,001…0,01.";
    session.OverrideClicked(Override::epsilon_b2, true);
    session.OverrideTextEdited(Override::epsilon_b2, "3,5");
    EXPECT_TRUE(prompts.TakeErrors().empty());  // while typing, the box is marked
    EXPECT_EQ(session.overrideProblem(Override::epsilon_b2), refused);
    EXPECT_FALSE(session.MaterialApplyClick());
    EXPECT_EQ(prompts.TakeErrors(), std::vector<std::string>{refused});
    EXPECT_EQ(session.FirstUnreadableOverride(), Override::epsilon_b2);

    session.Button_CalculateClick();
    EXPECT_EQ(prompts.TakeErrors(), std::vector<std::string>{refused});
    EXPECT_FALSE(ResultsCurrent());

    session.OverrideTextEdited(Override::epsilon_b2, "0,0035");
    EXPECT_TRUE(session.MaterialApplyClick());
    session.Button_CalculateClick();
    EXPECT_TRUE(prompts.TakeErrors().empty());
    EXPECT_EQ(session.project().materials.epsilon_b2, 0.0035);
}

TEST_F(SessionTest, ClearingAnOverrideBringsTheComputedValueBack) {
    session.OverrideClicked(Override::Ry, true);
    session.OverrideTextEdited(Override::Ry, "300");
    session.OverrideClicked(Override::Ry, false);
    EXPECT_EQ(ShownText(session, Override::Ry), "297,6");  // 305 / 1.025
    EXPECT_EQ(session.results().kmaxText, "***");
}

TEST_F(SessionTest, NewClearsEveryOverride) {
    session.OverrideClicked(Override::Rb, true);
    session.OverrideTextEdited(Override::Rb, "20");
    session.OverrideClicked(Override::Es, true);
    prompts.AnswerSaveQuestion(false);
    session.NNewClick();
    for (const OverrideRow& row : session.overrides().rows) EXPECT_FALSE(row.set);
    EXPECT_EQ(ShownText(session, Override::Rb), "15,2");
    EXPECT_EQ(ShownText(session, Override::epsilon_b2), "0,0048");
    EXPECT_FALSE(session.document().modified);
}

// Clearing the overrides refreshes with the old inputs; a bad one among them is shown once and
// New still resets everything.
TEST_F(SessionTest, NewResetsEvenWhenTheDiscardedProjectHoldsABadText) {
    TypeAndEnter(TextBox::ED_H, "abc");
    session.OverrideClicked(Override::Ry, true);
    ASSERT_EQ(prompts.TakeErrors().size(), 2u);

    prompts.AnswerSaveQuestion(false);
    session.NNewClick();
    EXPECT_EQ(prompts.TakeErrors().size(), 1u);
    EXPECT_EQ(session.text(TextBox::ED_H), "700,0");
    EXPECT_FALSE(session.overrides().IsSet(Override::Ry));
    EXPECT_FALSE(session.document().modified);
    EXPECT_TRUE(session.project().status.calculateEnabled);
}

}  // namespace
}  // namespace vertan::testing
