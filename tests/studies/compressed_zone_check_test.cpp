// The second method's compressed zone that is not found: a pass whose least delta stays above
// 1 mm marks the run invalid with its message, its report says so after the delta line, and
// a load case or a diagram point with such a run is not ensured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "project_fixture.h"
#include "studies/case_check.h"
#include "studies/diagram_plots.h"
#include "studies/fixed_force_check.h"

namespace vertan {
namespace {

using testing::DefaultProject;
using testing::RunProject;

const char* const kWarning = "Внимание: delta > 1 мм — равновесие сжатой зоны не найдено.";

std::string NotFound(const char* axis, const char* delta) {
    return std::string("Высота сжатой зоны сечения относительно оси ") + axis +
           " по формуле 4.7 не найдена: delta = " + delta +
           " мм > 1 мм.\nПрочность по предельным усилиям не подтверждена.";
}

// The default project with the 10ДК1 profile and Ø28 bars: the right-hand side of formula 4.7
// jumps where the neutral line enters a bar's outline, so at some forces it has no fixed point.
ProjectState SmallProfileProject(const char* N) {
    ProjectState p = DefaultProject();
    p.input.ComboBox_type_dvutavr = kSeriesDK;
    p.input.series[kSeriesDK].position = 0;
    LookupProfile(SeriesNames(kSeriesDK)[0], p.input, p.steel);
    p.input.ED_da = "28,0";
    p.input.ED_Nx = N;
    p.Recompute();
    UpdateSectionAndPicture(p, nullptr);
    return p;
}

// The line after the n-th delta line of the report (0: about Y, 1: about Z).
std::string LineAfterDelta(const ReportText& report, int n) {
    for (std::size_t i = 0; i + 1 < report.size(); ++i)
        if (report[i].rfind("Разница между принятой и полученной величиной: delta = ", 0) == 0 &&
            n-- == 0)
            return report[i + 1];
    return "(no delta line)";
}

struct ForceCase {
    const char* N;
    std::vector<std::string> messages;  // about Y, then about Z
    bool warnedY, warnedZ;
};

// Worked out with the report: 4400 and 5030 kN fail with the zone found about Y.
const ForceCase kForces[] = {
    {"3000", {NotFound("Z", "14,00")}, false, true},
    {"3050", {NotFound("Z", "13,56")}, false, true},
    {"4450", {NotFound("Y", "1,86")}, true, false},
    {"5000", {NotFound("Y", "29,98"), NotFound("Z", "8,74")}, true, true},
};

TEST(CompressedZoneCheck, ARunWithoutTheZoneIsInvalidAndSaysWhy) {
    for (const ForceCase& c : kForces) {
        SCOPED_TRACE(c.N);
        ProjectState p = SmallProfileProject(c.N);
        const testing::RunOutcome o = RunProject(p);
        ASSERT_EQ(o.error, "");
        EXPECT_EQ(o.messages, c.messages);
        EXPECT_FALSE(o.display.lastRunValid);
        EXPECT_EQ(o.display.kmaxText, "***");
        EXPECT_EQ(LineAfterDelta(o.report, 0) == kWarning, c.warnedY);
        EXPECT_EQ(LineAfterDelta(o.report, 1) == kWarning, c.warnedZ);
        EXPECT_EQ(std::count(o.report.begin(), o.report.end(), kWarning),
                  int{c.warnedY} + int{c.warnedZ});
    }
}

TEST(CompressedZoneCheck, TheCaseRowAndTheDiagramsAgreeWithTheRun) {
    for (const ForceCase& c : kForces) {
        SCOPED_TRACE(c.N);
        const ProjectState p = SmallProfileProject(c.N);
        const LoadCase row{"", c.N, p.input.ED_My, p.input.ED_Mz, 0};
        const CaseResult r = CheckLoadCase(p, row, CaseSigns::Magnitudes);
        EXPECT_EQ(r.outcome, CaseOutcome::Completed);
        EXPECT_FALSE(r.runValid);
        EXPECT_FALSE(r.ensured());
        EXPECT_EQ(r.kmaxText, "***");
        EXPECT_EQ(r.messages, c.messages);

        const CheckInputs in = CheckInputsFrom(p);
        const auto f = FixedForceCheck::At(in, in.loads.Nx);
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->runValid());
        EXPECT_FALSE(f->Judge(in.loads.My, in.loads.Mz).ensured);
        EXPECT_FALSE(f->Judge(0, 0).ensured);
        // The diagrams' pointer names no kmax, as the main window shows "***".
        EXPECT_TRUE(std::isnan(DiagramKmaxAt(p, DiagramKind::NMy, {490.5, std::stod(c.N)})));
    }
}

// Where the second method converges the run stays valid and its report has no warning.
TEST(CompressedZoneCheck, AConvergedSecondMethodChangesNothing) {
    ProjectState p = SmallProfileProject("4400");
    const testing::RunOutcome o = RunProject(p);
    ASSERT_EQ(o.error, "");
    EXPECT_TRUE(o.messages.empty());
    EXPECT_TRUE(o.display.lastRunValid);
    EXPECT_EQ(o.display.kmaxText, "1,041");
    EXPECT_FALSE(testing::Contains(o.report, kWarning));
    EXPECT_NEAR(DiagramKmaxAt(p, DiagramKind::NMy, {490.5, 4400}), 1.041, 5e-4);
}

}  // namespace
}  // namespace vertan
