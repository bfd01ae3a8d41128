// The main window's input events: what each one invalidates, which custom spacings it gives up,
// the commit rule of the text boxes, and the lists that change other controls.
#include <functional>

#include "model/catalogue.h"
#include "session_fixture.h"

namespace vertan::testing {
namespace {

// Runs a table of user actions through one parameterized test, each row giving an action and the
// two custom-spacing flags expected after it. The fixture first brings the session to a state
// where an effect would show, then the test performs the action and compares. The later tests call
// the session directly and follow a typed text from its box into the project. TextEdited puts the
// text in the box, and Enter, the pointer leaving or the focus leaving takes it further, so the
// edit has to come before the gesture. Recalculating between steps makes a further commit visible,
// because a commit resets the results.
struct InputEvent {
    const char* name;
    std::function<void(Session&)> act;
    bool customYAfter;
    bool customZAfter;
};

// Typing with no commit after it. The boxes do not react alike: the table expects the second
// offset and the three loads to invalidate the results at once, whereas a typed height changes
// nothing until it is committed.
void Type(Session& s, TextBox box, const std::string& text) {
    s.TextEdited(box, text);
}
void Enter(Session& s, TextBox box, const std::string& text) {
    s.TextEdited(box, text);
    s.TextEnterPressed(box);
}
// The pointer leaving is kept apart from Enter and from the focus leaving because the three can
// differ in what they do to the custom spacings, as the rows for the first offset show.
void Leave(Session& s, TextBox box, const std::string& text) {
    s.TextEdited(box, text);
    s.TextPointerLeft(box);
}
void Tab(Session& s, TextBox box, const std::string& text) {
    s.TextEdited(box, text);
    s.TextFocusLeft(box);
}

// The two flags follow the direction that an input affects. The width and the bar count give up
// the Y spacings, the height and the row count those in Z, and a constant step gives up both. The
// gesture matters too: the first offset clears Y on Enter or Tab but keeps it when the pointer
// leaves. Names become test names, so they must be unique and made of letters and digits.
const InputEvent kInputEvents[] = {
    {"ConcreteClassPicked", [](Session& s) { s.ListPicked(ListBox::CB_class_betona, 3); }, true,
     true},
    {"RowCountPicked", [](Session& s) { s.ListPicked(ListBox::CB_n_row, 2); }, true, false},
    {"BarCountPicked", [](Session& s) { s.ListPicked(ListBox::CB_n_col, 2); }, false, true},
    {"ProfilePicked", [](Session& s) { s.ListPicked(ListBox::CB_dvutavr_K, 74); }, true, true},
    {"SeriesPicked", [](Session& s) { s.ListPicked(ListBox::ComboBox_type_dvutavr, 0); }, true,
     true},
    {"SteelStandardPicked", [](Session& s) { s.ListPicked(ListBox::CB_steel_norm, 1); }, true,
     true},
    {"EdgesOnlyCleared", [](Session& s) { s.CheckClicked(CheckBox::CheckBox_ext, false); }, true,
     true},
    {"ConstantStepChecked", [](Session& s) { s.CheckClicked(CheckBox::CheckBox_step, true); },
     false, false},
    {"BindingToTheFace", [](Session& s) { s.RadioClicked(RadioGroup::RG_armatura, 1); }, true,
     true},
    {"ShortTermLoads", [](Session& s) { s.RadioClicked(RadioGroup::RG_time_nagruzki, 1); }, true,
     true},
    {"HeightEnter", [](Session& s) { Enter(s, TextBox::ED_H, "650,0"); }, true, false},
    {"HeightLeftAfterTyping", [](Session& s) { Leave(s, TextBox::ED_H, "650,0"); }, true, false},
    {"WidthEnter", [](Session& s) { Enter(s, TextBox::ED_B, "650,0"); }, false, true},
    {"WidthLeftAfterTyping", [](Session& s) { Leave(s, TextBox::ED_B, "650,0"); }, false, true},
    {"OffsetA1Enter", [](Session& s) { Enter(s, TextBox::ED_a1, "55,0"); }, false, true},
    {"OffsetA1LeftAfterTyping", [](Session& s) { Leave(s, TextBox::ED_a1, "55,0"); }, true, true},
    {"OffsetA2Typed", [](Session& s) { Type(s, TextBox::ED_a2, "55,0"); }, true, true},
    {"OffsetA2Enter", [](Session& s) { Enter(s, TextBox::ED_a2, "55,0"); }, true, false},
    {"DiameterLeftAfterTyping", [](Session& s) { Leave(s, TextBox::ED_da, "36,0"); }, true, true},
    {"LengthEnter", [](Session& s) { Enter(s, TextBox::ED_L, "3500,0"); }, true, true},
    {"HeightTabbedAway", [](Session& s) { Tab(s, TextBox::ED_H, "650,0"); }, true, false},
    {"WidthTabbedAway", [](Session& s) { Tab(s, TextBox::ED_B, "650,0"); }, false, true},
    {"OffsetA1TabbedAway", [](Session& s) { Tab(s, TextBox::ED_a1, "55,0"); }, false, true},
    {"OffsetA2TabbedAway", [](Session& s) { Tab(s, TextBox::ED_a2, "55,0"); }, true, false},
    {"LengthTabbedAway", [](Session& s) { Tab(s, TextBox::ED_L, "3500,0"); }, true, true},
    {"GammaBiEnter", [](Session& s) { Enter(s, TextBox::ED_gamma_bi, "0,85"); }, true, true},
    {"AxialForceTyped", [](Session& s) { Type(s, TextBox::ED_Nx, "7"); }, true, true},
    {"MomentMyTyped", [](Session& s) { Type(s, TextBox::ED_My, "400"); }, true, true},
    {"MomentMzTyped", [](Session& s) { Type(s, TextBox::ED_Mz, "100"); }, true, true},
    {"GridEnter", [](Session& s) { s.GridEnterPressed(GridAxis::Z); }, true, true},
    {"OverrideChecked", [](Session& s) { s.OverrideClicked(Override::Eb, true); }, true, true},
};

// Starts from an opened project whose custom spacings are in force in both directions and whose
// results are current, so that every effect of the event shows.
class InputEventTest : public SessionTest, public ::testing::WithParamInterface<InputEvent> {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The constant step has to be off before the grid is left, since checking it gives up the
        // custom spacings. The test asserts that both directions are custom afterwards, though the
        // pointer leaves just the Y grid here.
        session.CheckClicked(CheckBox::CheckBox_step, false);
        session.GridPointerLeft(GridAxis::Y);
        const std::string path = folder.File("custom.Vertan");
        SaveAs(path);
        Open(path);
        // Calculation comes last because opening a file leaves the results uncalculated. It does
        // not mark the project modified, so the test starts with current results and no unsaved
        // changes.
        session.Button_CalculateClick();
    }
};

TEST_P(InputEventTest, InvalidatesTheResultsAndKeepsOrClearsTheCustomSpacings) {
    // These three are preconditions. If a flag were already cleared or the results already stale,
    // the checks after the action could pass without the action having done anything.
    ASSERT_TRUE(session.project().spacing.customY && session.project().spacing.customZ);
    ASSERT_FALSE(session.document().modified);
    ASSERT_TRUE(ResultsCurrent());

    GetParam().act(session);

    EXPECT_EQ(session.results().kmaxText, "***");
    EXPECT_FALSE(session.results().reportCommandsEnabled);
    EXPECT_TRUE(session.document().modified);
    EXPECT_EQ(session.project().spacing.customY, GetParam().customYAfter);
    EXPECT_EQ(session.project().spacing.customZ, GetParam().customZAfter);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfInput, InputEventTest, ::testing::ValuesIn(kInputEvents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, TypingCommitsWhenThePointerLeavesAndOnlyOnce) {
    Type(TextBox::ED_H, "650,0");  // typed, still in the box: nothing commits
    EXPECT_EQ(session.text(TextBox::ED_H), "650,0");
    EXPECT_TRUE(ResultsCurrent());
    EXPECT_FALSE(session.document().modified);

    session.TextPointerLeft(TextBox::ED_H);
    EXPECT_EQ(session.results().kmaxText, "***");
    EXPECT_TRUE(session.document().modified);

    session.Button_CalculateClick();
    ASSERT_TRUE(ResultsCurrent());
    // The commit above used up the fact that something was typed. The results were made current
    // again in between, so a second commit would be seen as a return to the asterisks.
    session.TextPointerLeft(TextBox::ED_H);  // nothing typed since it last left
    EXPECT_TRUE(ResultsCurrent());
}

// Tab walks through boxes without refreshing anything; a typed text commits once, whether the
// pointer or the focus leaves first.
TEST_F(SessionTest, LeavingABoxWithTheKeyboardCommitsOnlyWhatWasTyped) {
    session.TextFocusLeft(TextBox::ED_H);
    EXPECT_TRUE(ResultsCurrent());
    EXPECT_FALSE(session.document().modified);

    Type(TextBox::ED_H, "650,0");
    session.TextFocusLeft(TextBox::ED_H);
    EXPECT_EQ(session.results().kmaxText, "***");
    EXPECT_TRUE(session.document().modified);

    const struct {
        const char* name;
        std::function<void(Session&)> commitFirst;
    } kFirstCommits[] = {
        {"Enter", [](Session& s) { s.TextEnterPressed(TextBox::ED_H); }},
        {"PointerLeft", [](Session& s) { s.TextPointerLeft(TextBox::ED_H); }},
        {"FocusLeft", [](Session& s) { s.TextFocusLeft(TextBox::ED_H); }},
    };
    // Each way of committing goes first in turn, and then the focus leaves the same box. That is
    // the ordinary sequence when a user presses Enter and moves on, and it must not throw away
    // results just calculated.
    for (const auto& first : kFirstCommits) {
        SCOPED_TRACE(first.name);
        Type(TextBox::ED_H, "690,0");
        first.commitFirst(session);
        session.Button_CalculateClick();
        ASSERT_TRUE(ResultsCurrent());
        session.TextFocusLeft(TextBox::ED_H);  // nothing typed since that commit
        EXPECT_TRUE(ResultsCurrent());
    }
}

// Enter in a load box runs the calculation with the typed load; while the constructive checks
// keep «Рассчитать» disabled it only commits.
TEST_F(SessionTest, EnterInALoadBoxCalculates) {
    for (const TextBox load : {TextBox::ED_Nx, TextBox::ED_My, TextBox::ED_Mz}) {
        Type(load, "100,0");
        // Typing a load already makes the results stale, before Enter. That they are current after
        // the next call can therefore come only from a new calculation.
        EXPECT_EQ(session.results().kmaxText, "***");
        session.LoadEnterPressed(load);
        EXPECT_TRUE(ResultsCurrent());
    }
    // A bar diameter of 400 mm fails the constructive checks and disables the calculation. Enter
    // in the load box must respect that: the results stay at the asterisks while the typed 200,0
    // is still kept in the input.
    Type(TextBox::ED_da, "400,0");
    session.TextEnterPressed(TextBox::ED_da);
    ASSERT_FALSE(session.project().status.calculateEnabled);
    Type(TextBox::ED_Nx, "200,0");
    session.LoadEnterPressed(TextBox::ED_Nx);
    EXPECT_EQ(session.results().kmaxText, "***");
    EXPECT_EQ(session.project().input.ED_Nx, "200,0");
}

TEST_F(SessionTest, LeavingABoxCommitsNothingWhenOnlyTheProgramChangedItsText) {
    session.TextPointerLeft(TextBox::ED_B);
    EXPECT_TRUE(ResultsCurrent());
    EXPECT_FALSE(session.document().modified);

    Type(TextBox::ED_B, "650,0");  // typed, not committed: nothing modified, no question
    session.NNewClick();           // puts "700,0" back
    // New leaves the results uncalculated, so they are brought up to date first. The pointer then
    // leaves a box whose earlier typing was overwritten by New, and that old typing must no longer
    // count as something to commit.
    session.Button_CalculateClick();
    session.TextPointerLeft(TextBox::ED_B);
    EXPECT_TRUE(ResultsCurrent());
    EXPECT_FALSE(session.document().modified);
}

TEST_F(SessionTest, ATextLeftUncommittedIsTakenUpByTheNextCommitOfAnyInput) {
    Type(TextBox::ED_da, "36,0");
    // The box already shows 36,0 while the materials still hold 40. The concrete class has nothing
    // to do with the diameter, yet its commit reads the whole input again, so the waiting text
    // comes into force with it.
    EXPECT_EQ(session.project().materials.da, 40.0);
    session.ListPicked(ListBox::CB_class_betona, 3);
    EXPECT_EQ(session.project().materials.da, 36.0);
}

TEST_F(SessionTest, ChoosingTheBeamSeriesShowsItsListAndLooksUpItsCurrentName) {
    session.ListPicked(ListBox::ComboBox_type_dvutavr, kSeriesB);
    for (int s = 0; s < kSeriesCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(session.input().series[s].visible, s == kSeriesB);
    }
    EXPECT_EQ(SeriesItemText(session.input(), kSeriesB), "40Б1");
    // "40Б1 199,0 7,0 11,0 374,0 …": b, s, t, hw; the boxes run b, t, hw, s.
    EXPECT_EQ(session.text(TextBox::ED_bst), "199,0 ");
    // The boxes keep the catalogue's trailing space, so the comparison includes it. The columns
    // are also in another order than the boxes, and a mix-up would swap the flange and web
    // thicknesses, 11,0 and 7,0.
    EXPECT_EQ(session.text(TextBox::ED_tst), "11,0 ");
    EXPECT_EQ(session.text(TextBox::ED_hwst), "374,0 ");
    EXPECT_EQ(session.text(TextBox::ED_sst), "7,0 ");
    // The total height is not in a box; it is the web height plus two flanges: 374 + 2 · 11 = 396.
    EXPECT_EQ(session.project().steel.hst, 396.0);

    session.ListPicked(ListBox::ComboBox_type_dvutavr, kSeriesK);  // К kept "40К6"
    EXPECT_EQ(session.text(TextBox::ED_bst), "370,0 ");
    EXPECT_EQ(session.project().steel.hst, 438.0);
}

TEST_F(SessionTest, PickingAProfileLooksUpThatName) {
    // A search by prefix could stop at the longer name, so the width and the area are checked to
    // prove that the name is matched as a whole.
    session.ListPicked(ListBox::CB_dvutavr_K, 13);  // "25К1", not "25К10"
    EXPECT_EQ(session.text(TextBox::ED_bst), "249,0 ");
    EXPECT_DOUBLE_EQ(session.project().steel.Fst, 7972.0);
}

TEST_F(SessionTest, TheSteelStandardChoosesWhichGradeListIsShown) {
    const struct {
        // Standards 0 and 1 share one grade list and 2 has the other. The order of the cases
        // switches the lists both ways, so a list that is shown but never hidden again would be
        // caught.
        int standard;
        bool spVisible;
    } cases[] = {{1, true}, {2, false}, {0, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standard);
        session.ListPicked(ListBox::CB_steel_norm, c.standard);
        EXPECT_EQ(session.input().CB_steel_SP_visible, c.spVisible);
        EXPECT_EQ(session.input().CB_steel_GOST_visible, !c.spVisible);
    }
    // The last case hides this list, but its selection must remain valid. Using at() makes a
    // position outside the list fail with an exception instead of reading past its end.
    const int grade = session.listPosition(ListBox::CB_steel_SP);
    EXPECT_EQ(session.listItems(ListBox::CB_steel_SP).at(grade), "С345Б");
}

TEST_F(SessionTest, NewKeepsTheBarCountsTheUserChose) {
    session.ListPicked(ListBox::CB_n_col, 4);  // 6 bars
    session.ListPicked(ListBox::CB_n_row, 2);  // 4 rows
    // Picking the counts has modified the project, so New asks its question and No lets it
    // proceed. The counts survive all the same: positions 4 and 2 still stand for 6 and 4, two
    // more than the position.
    prompts.AnswerSaveQuestion(false);
    session.NNewClick();
    EXPECT_EQ(session.listPosition(ListBox::CB_n_col), 4);
    EXPECT_EQ(session.listPosition(ListBox::CB_n_row), 2);
    EXPECT_EQ(session.project().layout.n_col, 6);
    EXPECT_EQ(session.project().layout.n_row, 4);
}

TEST_F(SessionTest, ACountCutBackByASmallerSectionComesBackWhenItGrows) {
    session.ListPicked(ListBox::CB_n_row, 7);  // 9 rows; the row list takes its bound from B
    TypeAndEnter(TextBox::ED_B, "400,0");      // (400 − 40) / 80 + 1 = 5.5: items "2" … "5"
    EXPECT_EQ(session.listItems(ListBox::CB_n_row).size(), 4u);
    EXPECT_EQ(session.project().layout.n_row, 5);
    // By the same rule the larger width allows (700 − 40) / 80 + 1 = 9.25, so nine rows fit again.
    // The cut to five limited the layout and did not overwrite the user's choice of nine.
    TypeAndEnter(TextBox::ED_B, "700,0");
    EXPECT_EQ(session.project().layout.n_row, 9);
}

TEST_F(SessionTest, ATextThatIsNotANumberIsShownOnceAndCorrectingItRecovers) {
    TypeAndEnter(TextBox::ED_H, "abc");
    // Taking the errors also clears them, so each count covers one action: the commit reports the
    // bad text once, and pressing Calculate later reports it once more. The text stays in the box
    // for the user to correct.
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("«abc»"), std::string::npos) << errors[0];
    EXPECT_EQ(session.results().kmaxText, "***");
    EXPECT_FALSE(session.results().reportCommandsEnabled);
    EXPECT_EQ(session.text(TextBox::ED_H), "abc");

    session.Button_CalculateClick();
    EXPECT_EQ(prompts.TakeErrors().size(), 1u);
    EXPECT_FALSE(session.lastRunCompleted());

    TypeAndEnter(TextBox::ED_H, "700,0");
    EXPECT_TRUE(session.project().status.calculateEnabled);
    session.Button_CalculateClick();
    EXPECT_TRUE(session.lastRunCompleted());
    EXPECT_TRUE(ResultsCurrent());
}

}  // namespace
}  // namespace vertan::testing
