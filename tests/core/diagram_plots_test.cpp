// The three pictures of the project's diagrams: mirrored outlines in kN and kN·m, the design
// point with the verdict of the project's own check, and the reason when there is no picture.
#include "session/diagram_plots.h"

#include <gtest/gtest.h>

#include "project_fixture.h"

namespace vertan {
namespace {

TEST(DiagramPlots, OutlinesCoverBothSignsAndMarkTheDesignPoint) {
    const ProjectState p = testing::DefaultProject();
    const auto plots = DiagramPlots(ProjectDiagrams(p), p);
    // The title names the load held constant: Mz for the first picture, N for the third.
    EXPECT_EQ(plots[0].title, "N–My при Mz = 196,2 кН·м");
    EXPECT_EQ(plots[2].title, "My–Mz при N = 7700 кН");
    for (const DiagramPlot& plot : plots) {
        SCOPED_TRACE(plot.title);
        EXPECT_EQ(plot.error, "");
        // An empty list would let the loop below pass without checking an outline.
        ASSERT_FALSE(plot.lines.empty());
        for (const auto& line : plot.lines) {
            // An N–M outline starts at one sign of the moment and ends at the opposite sign at the
            // same force, so x flips while y agrees. The My–Mz outline closes on its first point,
            // so both coordinates agree.
            EXPECT_DOUBLE_EQ(line.front().x,
                             plot.kind == DiagramKind::MyMz ? line.back().x : -line.back().x);
            EXPECT_DOUBLE_EQ(line.front().y, line.back().y);
        }
        // Stops here on a wrong count, because the lines below index the first marker.
        ASSERT_EQ(plot.markers.size(), 1u);
        EXPECT_FALSE(plot.markers[0].ensured);  // kmax 1,065
        // The tolerance is half a unit of the third decimal, the precision the label prints.
        EXPECT_NEAR(plot.markers[0].kmax, 1.065, 0.0005);
        EXPECT_EQ(plot.markers[0].label, "kmax = 1,065");
    }
    // In the N–M pictures the moment runs along x and the force along y, so the point is (490.5,
    // 7700). In the My–Mz picture y is Mz.
    EXPECT_DOUBLE_EQ(plots[0].markers[0].at.x, 490.5);
    EXPECT_DOUBLE_EQ(plots[0].markers[0].at.y, 7700);
    EXPECT_DOUBLE_EQ(plots[2].markers[0].at.y, 196.2);
}

TEST(DiagramPlots, WhileTheChecksDisableTheCalculationThePicturesSayWhy) {
    ProjectState p = testing::DefaultProject();
    p.input.ED_L = "20000";
    // Must follow the edit of the length: the status and its message, which the pictures repeat as
    // their error, are read from the project afterwards.
    UpdateSectionAndPicture(p, nullptr);
    ASSERT_FALSE(p.status.calculateEnabled);
    const auto plots = DiagramPlots(ProjectDiagrams(p), p);
    EXPECT_EQ(plots[0].title, "N–My");  // no held load: none was computed with
    for (const DiagramPlot& plot : plots) {
        EXPECT_EQ(plot.error, p.status.message);
        EXPECT_TRUE(plot.lines.empty());
        EXPECT_TRUE(plot.markers.empty());
    }
}

}  // namespace
}  // namespace vertan
