// Results that no longer belong to the inputs are marked as such until the next completed run.
#include "session_fixture.h"

namespace vertan::testing {
namespace {

TEST_F(SessionTest, ResultsAreStaleFromAnInputChangeNewOrOpenUntilTheNextRun) {
    EXPECT_FALSE(session.resultsStale());  // start-up has calculated

    TypeAndEnter(TextBox::ED_L, "2500,0");
    EXPECT_TRUE(session.resultsStale());
    EXPECT_FALSE(session.results().boxes[0].empty());  // the last values stay
    session.Button_CalculateClick();
    EXPECT_FALSE(session.resultsStale());

    const std::string path = folder.File("p.Vertan");
    SaveAs(path);
    EXPECT_FALSE(session.resultsStale());  // saving changes no input

    session.NNewClick();
    EXPECT_TRUE(session.resultsStale());
    session.Button_CalculateClick();

    Open(path);
    EXPECT_TRUE(session.resultsStale());
    session.Button_CalculateClick();
    EXPECT_FALSE(session.resultsStale());
}

// A run abandoned on a text that is not a number leaves the earlier results, still stale.
TEST_F(SessionTest, AnAbandonedRunLeavesTheResultsStale) {
    TypeAndEnter(TextBox::ED_Nx, "много");
    prompts.TakeErrors();
    session.Button_CalculateClick();
    EXPECT_FALSE(prompts.TakeErrors().empty());
    EXPECT_TRUE(session.resultsStale());
}

// New and Open replace the project: the boxes and the verdict of the one before are blanked
// until the new project's first run.
TEST_F(SessionTest, NewAndOpenBlankTheResultBoxesAndTheVerdictUntilARun) {
    const std::string path = folder.File("blank.Vertan");
    SaveAs(path);
    const auto blank = [&](const char* step) {
        SCOPED_TRACE(step);
        for (const std::string& box : session.results().boxes) EXPECT_EQ(box, "");
        EXPECT_EQ(session.verdict().kind, VerdictKind::None);
        EXPECT_EQ(session.results().kmaxText, "***");
    };
    ASSERT_NE(session.results().boxes[0], "");
    session.NNewClick();
    blank("New");
    session.Button_CalculateClick();
    ASSERT_NE(session.results().boxes[0], "");
    Open(path);
    blank("Open");
    session.Button_CalculateClick();
    EXPECT_NE(session.results().boxes[0], "");
    EXPECT_NE(session.verdict().kind, VerdictKind::None);
}

}  // namespace
}  // namespace vertan::testing
