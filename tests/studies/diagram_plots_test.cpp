// The three plots of the project's diagrams: mirrored pieces in kN and kN·m, the design point's
// mark with the verdict of the project's own check, and the reason when there is no boundary.
#include "studies/diagram_plots.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "project_fixture.h"
#include "studies/case_check.h"

namespace vertan {
namespace {

TEST(DiagramPlots, PiecesCoverBothSignsAndMarkTheDesignPoint) {
    const ProjectState p = testing::DefaultProject();
    const auto plots = DiagramPlots(ProjectDiagrams(p), p);
    EXPECT_EQ(plots[0].title, "N–My при Mz = 196,2 кН·м");
    EXPECT_EQ(plots[2].title, "My–Mz при N = 7700 кН");
    for (const DiagramPlot& plot : plots) {
        SCOPED_TRACE(plot.title);
        EXPECT_EQ(plot.error, "");
        ASSERT_FALSE(plot.pieces.empty());
        for (const auto& piece : plot.pieces) {
            // Closed: an N–M piece's top runs across through M = 0 as its bottom does.
            EXPECT_EQ(piece.front(), piece.back());
            if (plot.kind != DiagramKind::MyMz) {
                EXPECT_DOUBLE_EQ(piece.front().x, -piece[piece.size() - 2].x);
            }
        }
        ASSERT_EQ(plot.marks.size(), 1u);
        EXPECT_FALSE(plot.marks[0].ensured);  // kmax 1,065
        EXPECT_NEAR(plot.marks[0].kmax, 1.065, 0.0005);
        EXPECT_EQ(plot.marks[0].label, "kmax = 1,065");
    }
    EXPECT_DOUBLE_EQ(plots[0].marks[0].at.x, 490.5);
    EXPECT_DOUBLE_EQ(plots[0].marks[0].at.y, 7700);
    EXPECT_DOUBLE_EQ(plots[2].marks[0].at.y, 196.2);
}

// At N = 5000 the N–My diagram of the default project stops at a force where a moment is still
// ensured (about 7727 kN, 181,8 kN·m): above it none is, so the piece closes across M = 0.
TEST(DiagramPlots, TheTopOfAnNMPieceClosesThroughZeroMoment) {
    ProjectState p = testing::DefaultProject();
    p.input.ED_Nx = "5000";
    const auto plots = DiagramPlots(ProjectDiagrams(p), p);
    for (int i : {0, 1}) {
        SCOPED_TRACE(plots[i].title);
        for (const auto& piece : plots[i].pieces) {
            const auto top = std::max_element(piece.begin(), piece.end(),
                                              [](auto& a, auto& b) { return a.y < b.y; });
            // The highest force is reached on both signs of the moment, joined across M = 0.
            bool across = false;
            for (std::size_t k = 1; k < piece.size(); ++k)
                across = across || (piece[k - 1].y == top->y && piece[k].y == top->y &&
                                    piece[k - 1].x * piece[k].x <= 0);
            EXPECT_TRUE(across);
        }
    }
}

TEST(DiagramPlots, WhileTheChecksDisableTheCalculationThePlotsSayWhy) {
    ProjectState p = testing::DefaultProject();
    p.input.ED_L = "20000";
    UpdateSectionAndPicture(p, nullptr);
    ASSERT_FALSE(p.status.calculateEnabled);
    const auto plots = DiagramPlots(ProjectDiagrams(p), p);
    EXPECT_EQ(plots[0].title, "N–My");  // no held load: none was computed with
    for (const DiagramPlot& plot : plots) {
        EXPECT_EQ(plot.error, p.status.message);
        EXPECT_TRUE(plot.pieces.empty());
        EXPECT_TRUE(plot.marks.empty());
    }
}

TEST(DiagramPlots, CheckedLoadCasesAreMarksColouredByTheirOwnVerdict) {
    ProjectState p = testing::DefaultProject();
    p.cases.rows = {{"", "5000", "490,5", "196,2", 0},
                    {"Снег", "7700", "-490,5", "196,2", 0},
                    {"", "abc", "0", "0", 0}};
    CaseCheckState checks;
    for (const LoadCase& row : p.cases.rows)
        checks.results.push_back(CheckLoadCase(p, row, p.cases.signs));
    checks.complete = true;
    checks.governing = GoverningCase({*checks.results[0], *checks.results[1], *checks.results[2]});
    ASSERT_EQ(checks.governing, 1u);

    auto plots = DiagramPlots(ProjectDiagrams(p), p);
    AddCaseMarks(plots, p, checks);
    for (const DiagramPlot& plot : plots) {
        SCOPED_TRACE(plot.title);
        ASSERT_EQ(plot.marks.size(), 3u);  // the design point and the two rows with a verdict
        const PlotMark& first = plot.marks[1];
        const PlotMark& governing = plot.marks[2];
        EXPECT_TRUE(first.isCase && first.ensured && !first.governing);
        EXPECT_EQ(first.name, "Сочетание №1");
        EXPECT_TRUE(governing.isCase && !governing.ensured && governing.governing);
        EXPECT_EQ(governing.name, "Сочетание №2 «Снег»");
        EXPECT_EQ(governing.label, "Снег: kmax = 1,065");
    }
    EXPECT_EQ(plots[1].marks[1].at, (PlotPoint{196.2, 5000}));
    EXPECT_EQ(plots[2].marks[2].at, (PlotPoint{-490.5, 196.2}));
    // The My–Mz diagram is the one of the main window's N (7700): the case of 5000 kN lies on
    // another one and is drawn hollow with its N; on the N–M plots every case has its place.
    EXPECT_TRUE(plots[2].marks[1].otherForce);
    EXPECT_DOUBLE_EQ(plots[2].marks[1].N, 5000);
    EXPECT_FALSE(plots[2].marks[2].otherForce);
    for (int i : {0, 1}) EXPECT_FALSE(plots[i].marks[1].otherForce);

    // A plot without a boundary shows no case either.
    ProjectState blocked = p;
    blocked.input.ED_L = "20000";
    UpdateSectionAndPicture(blocked, nullptr);
    auto none = DiagramPlots(ProjectDiagrams(blocked), blocked);
    AddCaseMarks(none, blocked, checks);
    for (const DiagramPlot& plot : none) EXPECT_TRUE(plot.marks.empty());
}

TEST(DiagramPlots, TheInputsKeyChangesWithTheInputsNotWithTheCases) {
    const ProjectState p = testing::DefaultProject();
    const std::string key = DiagramInputsKey(p);
    ASSERT_FALSE(key.empty());
    ProjectState withCases = p;
    withCases.cases.rows = {{"", "5000", "1", "1", 1}};
    EXPECT_EQ(DiagramInputsKey(withCases), key);
    ProjectState load = p;
    load.input.ED_Mz = "100";
    ProjectState length = p;
    length.input.ED_L = "20000";
    UpdateSectionAndPicture(length, nullptr);
    for (const ProjectState* changed : {&load, &length}) EXPECT_NE(DiagramInputsKey(*changed), key);
}

}  // namespace
}  // namespace vertan
