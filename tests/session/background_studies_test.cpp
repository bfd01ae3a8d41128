// The diagrams and the selection as the session runs them in the background for their windows:
// the latest result is the one of the inputs as they stand, a newer request supersedes the one
// under way, «Прервать» keeps what the search found, and a new project drops the search.
#include <condition_variable>
#include <mutex>

#include "session/diagram_status.h"
#include "session/selection_commands.h"
#include "session_fixture.h"
#include "studies/diagram_plots.h"

namespace vertan::testing {
namespace {

class BackgroundStudiesTest : public SessionTest {};

TEST_F(BackgroundStudiesTest, TheDiagramsTakenAreThoseOfTheInputsAsTheyStand) {
    EXPECT_FALSE(session.diagramsComputing());
    session.StartDiagrams();
    session.WaitForDiagrams();
    EXPECT_FALSE(session.diagramsComputing());
    EXPECT_EQ(session.diagramsNumber(), 1u);
    const ProjectState& p = session.project();
    // The limit-force boundaries with the deformation check's beside them.
    std::array<DiagramPlot, 3> expected = DiagramPlots(ProjectDiagrams(p), p);
    AddDeformationBoundaries(expected, ProjectDeformationDiagrams(p), p);
    EXPECT_EQ(session.diagramPlots(), expected);
    EXPECT_EQ(session.diagramPlots()[2].title, "My–Mz при N = 7700 кН");
}

TEST_F(BackgroundStudiesTest, ANewerRequestForTheDiagramsSupersedesTheOneBefore) {
    session.StartDiagrams();
    TypeAndEnter(TextBox::ED_Nx, "5000");
    session.StartDiagrams();
    EXPECT_TRUE(session.diagramsComputing());
    session.WaitForDiagrams();
    // Only the second was taken: the first, finished or not, was never delivered.
    EXPECT_EQ(session.diagramsNumber(), 1u);
    EXPECT_EQ(session.diagramPlots()[2].title, "My–Mz при N = 5000 кН");
    EXPECT_FALSE(session.PollDiagrams());
}

TEST_F(BackgroundStudiesTest, WhileTheChecksDisableTheCalculationTheDiagramsSayWhyAtOnce) {
    session.StartDiagrams();
    session.WaitForDiagrams();
    session.StartDiagrams();  // under way when the inputs change
    TypeAndEnter(TextBox::ED_L, "20000");
    const std::string message = session.project().status.message;
    ASSERT_FALSE(session.project().status.calculateEnabled);
    // Before any request: nothing is computing and the plots carry the reason.
    EXPECT_FALSE(session.diagramsComputing());
    EXPECT_NE(DiagramStatus(session.diagramPlots()).find(message), std::string::npos);
    for (const DiagramPlot& plot : session.diagramPlots()) EXPECT_TRUE(plot.pieces.empty());
    EXPECT_EQ(session.diagramStartDelay().count(), 0);

    session.StartDiagrams();  // cancels the computation under way
    session.WaitForDiagrams();
    EXPECT_FALSE(session.PollDiagrams());
    // The calculation allowed again: the reason stays until new diagrams are taken.
    TypeAndEnter(TextBox::ED_L, "3000,0");
    ASSERT_TRUE(session.project().status.calculateEnabled);
    for (const DiagramPlot& plot : session.diagramPlots()) EXPECT_TRUE(plot.pieces.empty());
}

TEST_F(BackgroundStudiesTest, TheSearchGivesWhatTheSelectionGives) {
    TypeAndEnter(TextBox::ED_Nx, "4000");
    SelectionSpace space;
    space.varyDiameter = true;
    ASSERT_EQ(session.StartSelection(space, false), "");
    EXPECT_TRUE(session.selection().searching());
    session.WaitForSelection();
    EXPECT_FALSE(session.selection().searching());
    const SelectionResult direct =
        SelectSections(session.project(), MainWindowLoads(session.project()), space);
    const SelectionResult& got = session.selection().result();
    ASSERT_FALSE(direct.passing.empty());
    ASSERT_EQ(got.passing.size(), direct.passing.size());
    for (std::size_t i = 0; i < got.passing.size(); ++i)
        EXPECT_EQ(got.passing[i].candidate.profile, direct.passing[i].candidate.profile);
    EXPECT_EQ(got.checked, direct.checked);
    EXPECT_FALSE(got.cancelled);
}

TEST_F(BackgroundStudiesTest, AnInterruptedSearchKeepsWhatItFound) {
    SelectionSpace space;
    space.allSeries = space.varyDiameter = true;
    ASSERT_EQ(session.StartSelection(space, false), "");
    session.CancelSelection();
    session.WaitForSelection();
    EXPECT_TRUE(session.selection().result().cancelled);
    EXPECT_FALSE(session.selection().searching());
    EXPECT_FALSE(session.selection().progress().computing);
}

TEST_F(BackgroundStudiesTest, ANewProjectDropsTheSearchAndTheAnswerOfTheOneBefore) {
    TypeAndEnter(TextBox::ED_Nx, "4000");
    prompts.AnswerSaveQuestion(false);
    SelectionSpace space;
    ASSERT_EQ(session.StartSelection(space, false), "");
    session.WaitForSelection();
    ASSERT_FALSE(session.selection().result().passing.empty());

    space.allSeries = space.varyDiameter = true;
    ASSERT_EQ(session.StartSelection(space, false), "");
    session.NNewClick();
    EXPECT_FALSE(session.selection().searching());
    session.WaitForSelection();
    EXPECT_FALSE(session.PollSelection());
    EXPECT_TRUE(session.selection().result().passing.empty());
    EXPECT_EQ(session.selection().result().candidates, 0);
}

TEST_F(BackgroundStudiesTest, ASearchUnderALoadThatIsNotANumberSaysWhyAndDoesNotStart) {
    Type(TextBox::ED_Nx, "7700,0x");
    const std::string why = session.StartSelection(SelectionSpace{}, false);
    EXPECT_NE(why.find("7700,0x"), std::string::npos) << why;
    EXPECT_FALSE(session.selection().searching());
}

// «Прервать» pressed after the computation finished, before the window took it: the results
// are taken, not thrown away with the computation.
TEST_F(BackgroundStudiesTest, CancellingTheCasesJustAfterTheyFinishedKeepsTheirResults) {
    std::mutex mutex;
    std::condition_variable told;
    bool finished = false;
    session.SetCaseNotifier([&] {
        const std::lock_guard lock(mutex);
        finished = true;
        told.notify_all();
    });
    session.ReplaceCaseTable(
        {CaseSigns::Magnitudes, {{"С1", "2000", "100", "50", 0}, {"С2", "7700", "490,5", "0", 1}}});
    {
        std::unique_lock lock(mutex);
        told.wait(lock, [&] { return finished; });
    }
    ASSERT_FALSE(session.caseChecks().complete);  // finished, not yet taken
    session.CancelCaseChecks();
    EXPECT_TRUE(session.caseChecks().complete);
    EXPECT_FALSE(session.caseChecks().cancelled);
    EXPECT_FALSE(session.caseProgress().computing);
    session.SetCaseNotifier({});
}

}  // namespace
}  // namespace vertan::testing
