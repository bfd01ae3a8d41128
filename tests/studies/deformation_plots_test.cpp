// The deformation check's boundaries on the plots: made as the limit-force pieces are (mirrored,
// closed), the design point's label telling both factors, and the choice of what a chart draws.
#include <gtest/gtest.h>

#include "project_fixture.h"
#include "studies/diagram_plots.h"

namespace vertan {
namespace {

TEST(DeformationPlots, StandBesideTheLimitForceBoundaries) {
    const ProjectState p = testing::DefaultProject();
    auto plots = DiagramPlots(ProjectDiagrams(p), p);
    const auto limitForce = plots;
    AddDeformationBoundaries(plots, ProjectDeformationDiagrams(p), p);
    for (int i = 0; i < 3; ++i) {
        const DiagramPlot& plot = plots[i];
        SCOPED_TRACE(plot.title);
        EXPECT_EQ(plot.pieces, limitForce[i].pieces);
        EXPECT_TRUE(plot.hasDeformation);
        EXPECT_EQ(plot.shown, DiagramBoundaries::kBoth);
        EXPECT_EQ(plot.deformationError, "");
        ASSERT_EQ(plot.deformationPieces.size(), 1u);
        const auto& piece = plot.deformationPieces.front();
        EXPECT_EQ(piece.front(), piece.back());
        if (plot.kind != DiagramKind::MyMz) {
            EXPECT_DOUBLE_EQ(piece.front().x, -piece[piece.size() - 2].x);
        }
        // The design point (kmax 1,065, k (НДМ) 0,450) is outside the one and inside the other.
        ASSERT_EQ(plot.marks.size(), 1u);
        EXPECT_EQ(plot.marks[0].label, "kmax = 1,065; k (НДМ) = 0,450");
        EXPECT_FALSE(plot.marks[0].ensured);
        EXPECT_EQ(plot.marks[0].deformationEnsured, true);
    }
    ShowBoundaries(plots, DiagramBoundaries::kDeformation);
    for (const DiagramPlot& plot : plots) EXPECT_EQ(plot.shown, DiagramBoundaries::kDeformation);
    // A plot without the second boundary is left as it is.
    auto plain = limitForce;
    ShowBoundaries(plain, DiagramBoundaries::kDeformation);
    EXPECT_EQ(plain, limitForce);
}

TEST(DeformationPlots, SayWhyWhileTheChecksDisableTheCalculation) {
    ProjectState p = testing::DefaultProject();
    p.status.calculateEnabled = false;
    p.status.message = "Расстояние слишком мало";
    EXPECT_EQ(ProjectDeformationDiagrams(p).error, "Расстояние слишком мало");
}

}  // namespace
}  // namespace vertan
