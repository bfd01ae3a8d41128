// Every study judges a column with the check's own bending stage (e0, kb, η, e₁) and verdict:
// moving nothing but that stage (its slenderness limit) moves the report, a load case, a point
// of the interaction diagrams and a candidate of the selection alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/bending_stage.h"
#include "calc/column_check.h"
#include "calc/results_display.h"
#include "model/design_limits.h"
#include "session/selection_commands.h"
#include "session_fixture.h"
#include "studies/case_check.h"
#include "studies/fixed_force_check.h"
#include "studies/section_selection.h"
#include "util/number_format.h"

namespace vertan::testing {
namespace {

class SharedStageTest : public SessionTest {
  protected:
    void TearDown() override {
        SetStiffSlendernessForTests(limits::kStiffSlenderness);
        SessionTest::TearDown();
    }
};

// What each study makes of one project under the stage as it stands.
struct Seen {
    ReportText report;
    double kmax = 0;       // of the report's check
    std::string caseKmax;  // the load-case table's row with the window's loads
    double pointKmax = 0;  // the diagrams' check at the window's force, with its moments
    std::string candidateKmax, candidateReportKmax;  // a selection candidate, and its own report
};

// The report of a project's check, and its kmax as the result box shows it.
CheckResult Reported(const ProjectState& p, ReportText& report) {
    ReportWriter writer(report, p.decimalSeparator);
    return RunColumnCheck(CheckInputsFrom(p), ScanMethod::kFast, CheckSinks{&writer, nullptr});
}

Seen Look(const ProjectState& p, const Candidate& candidate) {
    Seen s;
    s.kmax = Reported(p, s.report).kmax();

    const LoadCase row{"", p.input.ED_Nx, p.input.ED_My, p.input.ED_Mz, p.input.RG_time_nagruzki};
    s.caseKmax = CheckLoadCase(p, row, CaseSigns::Magnitudes).kmaxText;

    const CheckInputs in = CheckInputsFrom(p);
    const auto atForce = FixedForceCheck::At(in, in.loads.Nx);
    EXPECT_TRUE(atForce);
    if (atForce) s.pointKmax = atForce->Judge(in.loads.My, in.loads.Mz).kmax;

    s.candidateKmax = EvaluateCandidate(p, candidate, MainWindowLoads(p)).kmaxText;
    ReportText own;
    s.candidateReportKmax =
        KmaxText(Reported(ApplyCandidate(p, candidate), own), p.decimalSeparator);
    return s;
}

TEST_F(SharedStageTest, MovesTheReportACaseADiagramPointAndACandidateTogether) {
    const ProjectState& p = session.project();
    const std::vector<Candidate> all = EnumerateCandidates(p, SelectionSpace{});
    const auto checkable = std::find_if(all.begin(), all.end(), [&](const Candidate& c) {
        const ProjectState q = ApplyCandidate(p, c);
        return q.status.calculateEnabled && RunColumnCheck(CheckInputsFrom(q)).RunValid;
    });
    ASSERT_NE(checkable, all.end());

    const Seen before = Look(p, *checkable);
    SetStiffSlendernessForTests(5);  // both axes of the default column now count the deflection
    const Seen after = Look(p, *checkable);

    for (const Seen* s : {&before, &after}) {
        SCOPED_TRACE(s == &before ? "the program's stage" : "the moved stage");
        EXPECT_EQ(s->caseKmax, FormatFixed(s->kmax, 3, p.decimalSeparator));
        EXPECT_EQ(s->pointKmax, s->kmax);
        EXPECT_EQ(s->candidateKmax, s->candidateReportKmax);
    }
    EXPECT_NE(after.report, before.report);
    EXPECT_NE(after.kmax, before.kmax);
    EXPECT_NE(after.caseKmax, before.caseKmax);
    EXPECT_NE(after.pointKmax, before.pointKmax);
    EXPECT_NE(after.candidateKmax, before.candidateKmax);
}

}  // namespace
}  // namespace vertan::testing
