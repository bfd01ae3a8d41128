// The spacing grids: what a read stores, how the grids show it, and the constant-step switch.
#include <vector>

#include "session_fixture.h"

namespace vertan::testing {
namespace {

// Exercises the spacing grids through the session: cells are edited, Enter or the pointer leaving
// makes the session read them, and the gaps stored in the project are compared with what the grid
// shows. Only the gaps on one side are entered; the read mirrors them and gives the middle what is
// left of the span. One read covers both directions, so the Y and Z grids cannot be treated
// separately.
class SpacingGridTest : public SessionTest {
  protected:
    // B = 1000 and a1 = 60 give a span of 880 between the corner bars of a row.
    void SetUp() override {
        SessionTest::SetUp();
        session.CheckClicked(CheckBox::CheckBox_step, false);
        TypeAndEnter(TextBox::ED_B, "1000");
    }

    // The stored array is longer than the row needs: n_col bars have n_col − 1 gaps, and the
    // entries after those are left out.
    std::vector<double> UsedGapsY() const {
        const auto& gaps = session.project().spacing.gapY;
        return {gaps.begin(), gaps.begin() + session.project().layout.n_col - 1};
    }
};

TEST_F(SpacingGridTest, EnteredGapsAreMirroredAndTheMiddleTakesTheRestOfTheSpan) {
    // For 5 bars, 880 − 2·200 = 480 is shared by two middle gaps, 240 each. For 6 bars, 880 −
    // 4·150 leaves 280 for the single middle gap.
    const struct {
        int bars;
        std::vector<std::string> entered;
        std::vector<double> gapY;
    } cases[] = {
        {4, {"200"}, {200, 480, 200}},
        {5, {"200"}, {200, 240, 240, 200}},
        {6, {"150", "150"}, {150, 150, 280, 150, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bars);
        session.ListPicked(ListBox::CB_n_col, c.bars - 2);
        for (size_t i = 0; i < c.entered.size(); ++i)
            session.GridCellEdited(GridAxis::Y, static_cast<int>(i) + 1, c.entered[i]);
        session.GridEnterPressed(GridAxis::Y);
        EXPECT_EQ(UsedGapsY(), c.gapY);
        EXPECT_TRUE(session.project().spacing.customY);
        // Only the Y grid was edited, but the same read fixes the Z steps too.
        EXPECT_TRUE(session.project().spacing.customZ);
        EXPECT_EQ(session.grid(GridAxis::Y).Cell(1, 1), c.entered[0] + ",0");
        EXPECT_EQ(session.results().kmaxText, "***");
    }
}

TEST_F(SpacingGridTest, LeavingOneGridReadsTheOtherToo) {
    session.ListPicked(ListBox::CB_n_row, 2);  // 4 rows over H − 2·a2 = 580
    session.GridCellEdited(GridAxis::Z, 1, "100");
    // The pointer leaves the Y grid, yet the 100 typed in Z is stored: 580 − 2·100 = 380 in the
    // middle.
    session.GridPointerLeft(GridAxis::Y);
    const auto& gapZ = session.project().spacing.gapZ;
    EXPECT_EQ(std::vector<double>(gapZ.begin(), gapZ.begin() + 3),
              (std::vector<double>{100, 380, 100}));
}

TEST_F(SpacingGridTest, ThreeBarsShowOneFixedColumnAndLeavingStillFixesTheSteps) {
    const GridState& grid = session.grid(GridAxis::Y);
    EXPECT_FALSE(grid.editable);
    EXPECT_EQ(grid.columns, 2);
    EXPECT_EQ(grid.Cell(1, 0), "Ряд 1-2");
    // By symmetry 3 bars leave no choice, 880 / 2 = 440, so the grid cannot be edited.
    EXPECT_EQ(grid.Cell(1, 1), "440,0");
    session.GridPointerLeft(GridAxis::Y);
    EXPECT_TRUE(session.project().spacing.customY);
    EXPECT_EQ(UsedGapsY(), (std::vector<double>{440, 440}));
}

TEST_F(SpacingGridTest, ACellThatIsNotANumberIsShownAndKeepsTheResults) {
    session.ListPicked(ListBox::CB_n_col, 2);
    // Picking the count made the results out of date. They are calculated again so that the last
    // check can show that a refused cell does not invalidate them.
    session.Button_CalculateClick();
    session.GridCellEdited(GridAxis::Y, 1, "x");
    session.GridEnterPressed(GridAxis::Y);
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("«x»"), std::string::npos) << errors[0];
    EXPECT_TRUE(ResultsCurrent());
}

TEST_F(SpacingGridTest, CheckingConstantStepHidesTheGridsAndReturnsToUniformSteps) {
    session.ListPicked(ListBox::CB_n_col, 2);
    session.GridCellEdited(GridAxis::Y, 1, "200");
    session.GridEnterPressed(GridAxis::Y);
    ASSERT_TRUE(session.matrixVisible());

    session.CheckClicked(CheckBox::CheckBox_step, true);
    EXPECT_FALSE(session.matrixVisible());
    EXPECT_FALSE(session.project().spacing.customY);
    EXPECT_EQ(UsedGapsY(), (std::vector<double>(3, 880.0 / 3)));

    session.CheckClicked(CheckBox::CheckBox_step, false);
    EXPECT_TRUE(session.matrixVisible());
    // Back to 880 / 3, shown with one decimal; the 200 entered earlier does not return.
    EXPECT_EQ(session.grid(GridAxis::Y).Cell(1, 1), "293,3");
}

}  // namespace
}  // namespace vertan::testing
