// The check as one call: without a report it finds what the reported run finds, and a
// project's inputs with other loads or another duration check like the project changed so.
#include "calc/column_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "project_fixture.h"

namespace vertan {
namespace {

using testing::DefaultProject;

// The reported run of the project as the window leaves it after «Рассчитать».
CheckResult ReportedCheck(ProjectState& p, std::vector<std::string>& messages) {
    testing::RecordedMessages m;
    ReportText report;
    ResultsDisplay display;
    // The project is passed by reference and the callers edit just the input texts before this
    // call; the later comparison with shortTerm.materials relies on the press having brought the
    // derived values up to date.
    const CheckResult r = PressCalculate(p, report, display, m, nullptr);
    messages = m.texts;
    return r;
}

// Doubles are compared exactly, with no tolerance, so both runs must reach a number by the same
// arithmetic; a NaN on both sides would also fail. EXPECT rather than ASSERT lets one failure list
// the other differing fields too.
void ExpectSameResult(const CheckResult& a, const CheckResult& b) {
    EXPECT_EQ(a.kmax(), b.kmax());
    EXPECT_EQ(a.N_ult(), b.N_ult());
    EXPECT_EQ(a.Ncr(), b.Ncr());
    EXPECT_EQ(a.ensured(), b.ensured());
    EXPECT_EQ(a.passY.x, b.passY.x);
    EXPECT_EQ(a.passZ.x, b.passZ.x);
    EXPECT_EQ(a.passY.M_max, b.passY.M_max);
    EXPECT_EQ(a.passZ.N_max, b.passZ.N_max);
    EXPECT_EQ(a.RunValid, b.RunValid);
    EXPECT_EQ(a.failedChecks, b.failedChecks);
    EXPECT_EQ(a.stabilityLines, b.stabilityLines);
}

// The change edits a fresh default project in place, so cases do not build on one another; the
// name labels a failure.
struct ProjectCase {
    const char* name;
    std::function<void(ProjectState&)> change;
};

const ProjectCase kProjects[] = {
    {"the default project", [](ProjectState&) {}},
    {"covers too thin, gamma_bi out of range",
     [](ProjectState& p) {
         p.input.ED_gamma_bi = "0";
         p.input.RG_armatura = 1;
         p.input.ED_a1 = p.input.ED_a2 = "14,9";
     }},
    {"stability lost about both axes",
     [](ProjectState& p) {
         p.input.ED_L = "12000";
         p.input.CB_L0_Y = p.input.CB_L0_Z = 7;
         p.input.ED_Nx = "30000";
     }},
    {"short-term loads, the second method",
     [](ProjectState& p) {
         p.input.RG_time_nagruzki = 1;
         p.input.ED_Nx = "20000";
     }},
};

TEST(ColumnCheck, WithoutSinksFindsWhatTheReportedRunFinds) {
    for (const ProjectCase& c : kProjects) {
        SCOPED_TRACE(c.name);
        ProjectState p = DefaultProject();
        c.change(p);
        std::vector<std::string> messages;
        const CheckResult reported = ReportedCheck(p, messages);
        // Taken after the press, so both runs start from the same state of the project.
        const CheckResult alone = RunColumnCheck(CheckInputsFrom(p));
        ExpectSameResult(alone, reported);
        std::vector<std::string> expected;
        // Messages must match in number and order: the failed checks first, then the stability
        // lines. A project with neither must raise none.
        for (RunCheck check : alone.failedChecks) expected.push_back(RunCheckMessage(check));
        for (const std::string& line : alone.stabilityLines) expected.push_back(line);
        EXPECT_EQ(messages, expected);
    }
}

TEST(ColumnCheck, SubstitutedLoadsCheckLikeTheProjectWithThoseLoads) {
    ProjectState typed = DefaultProject();
    typed.input.ED_Nx = "-5000";
    typed.input.ED_My = "300,5";
    typed.input.ED_Mz = "120";
    std::vector<std::string> messages;
    const CheckResult expected = ReportedCheck(typed, messages);

    ProjectState p = DefaultProject();
    CheckInputs in = CheckInputsFrom(p);
    // Replaces the loads read from the project's texts, so it has to follow CheckInputsFrom. The
    // numbers repeat the typed project: "300,5" is 300.5, and the negative force keeps its sign.
    in.loads = LoadsFromKilonewtons(-5000, 300.5, 120);
    ExpectSameResult(RunColumnCheck(in), expected);
}

TEST(ColumnCheck, AnotherDurationRecomputesTheMaterials) {
    ProjectState shortTerm = DefaultProject();
    shortTerm.input.RG_time_nagruzki = 1;
    std::vector<std::string> messages;
    const CheckResult expected = ReportedCheck(shortTerm, messages);

    const ProjectState p = DefaultProject();
    const CheckInputs in = CheckInputsWithDuration(p, LoadDuration::kShortTerm);
    EXPECT_EQ(in.materials.Rsc, shortTerm.materials.Rsc);
    ExpectSameResult(RunColumnCheck(in), expected);
    // Guards against a duration that changes nothing: if both runs ignored it, the comparison
    // above would still pass. The tables give Rsc 500 / 1.15 = 434.78 for long-term loads and 400
    // for short-term ones.
    EXPECT_NE(RunColumnCheck(CheckInputsFrom(p)).kmax(), expected.kmax());
}

}  // namespace
}  // namespace vertan
