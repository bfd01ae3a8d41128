// The selection's criterion: each candidate is judged by the limit-force check, by the
// deformation model, or by both, and the selection lists exactly the lightest candidates that
// the chosen checks, run one by one, ensure.
#include <gtest/gtest.h>

#include "calc/column_check.h"
#include "calc/deformation_check.h"
#include "session/selection_commands.h"
#include "session_fixture.h"
#include "studies/section_selection.h"

namespace vertan::testing {
namespace {

class SelectionCriterionTest : public SessionTest {};

bool LimitForcesEnsure(const ProjectState& p) {
    if (!p.status.calculateEnabled) return false;
    const CheckResult r = RunColumnCheck(CheckInputsFrom(p));
    return r.RunValid && r.kmax() >= 0 && r.kmax() <= 1 && r.stabilityLines.empty();
}

bool DeformationEnsures(const ProjectState& p) {
    return p.status.calculateEnabled && RunDeformationCheck(CheckInputsFrom(p)).ensured();
}

TEST_F(SelectionCriterionTest, ListsTheLightestCandidatesTheChosenChecksEnsure) {
    // The default project at 6000 kN (at its own 7700 kN no candidate passes the limit-force
    // check): both criteria have candidates that pass here, and their lightest differ.
    TypeAndEnter(TextBox::ED_Nx, "6000,0");
    const ProjectState& base = session.project();
    const std::vector<SelectionLoad> loads = MainWindowLoads(base);
    SelectionSpace space;
    space.allSeries = true;
    const std::vector<Candidate> all = EnumerateCandidates(base, space);
    ASSERT_FALSE(all.empty());

    std::vector<bool> byLimit, byModel;
    for (const Candidate& c : all) {
        const ProjectState p = ApplyCandidate(base, c);
        byLimit.push_back(LimitForcesEnsure(p));
        byModel.push_back(DeformationEnsures(p));
    }
    struct Case {
        SelectionCriterion criterion;
        const char* name;
    };
    const Case cases[] = {{SelectionCriterion::LimitForces, "limit forces"},
                          {SelectionCriterion::DeformationModel, "deformation model"},
                          {SelectionCriterion::Both, "both"}};
    std::vector<std::size_t> firstPassing;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < all.size() && expected.size() < kSelectionShown; ++i) {
            const bool limit = byLimit[i], model = byModel[i];
            const bool passes = k.criterion == SelectionCriterion::LimitForces ? limit
                                : k.criterion == SelectionCriterion::DeformationModel
                                    ? model
                                    : limit && model;
            if (passes) expected.push_back(i);
        }
        ASSERT_FALSE(expected.empty());
        space.criterion = k.criterion;
        const SelectionResult r = SelectSections(base, loads, space);
        ASSERT_EQ(r.passing.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(r.passing[i].candidate.profile, all[expected[i]].profile) << i;
        for (const RankedCandidate& x : r.rejected) {
            EXPECT_FALSE(x.outcome.passes);
            EXPECT_FALSE(x.outcome.reason.empty());
        }
        firstPassing.push_back(expected.front());
    }
    // The fixture is one where the criteria part: else the test shows nothing.
    EXPECT_NE(firstPassing[0], firstPassing[1]);
}

// A candidate the deformation model does not ensure says so, with kНДМ, in its reason.
TEST_F(SelectionCriterionTest, ARejectionByTheModelNamesKndm) {
    TypeAndEnter(TextBox::ED_Nx, "30000,0");
    const ProjectState& base = session.project();
    const std::vector<Candidate> all = EnumerateCandidates(base, {});
    ASSERT_FALSE(all.empty());
    const CandidateOutcome o = EvaluateCandidate(base, all.front(), MainWindowLoads(base),
                                                 SelectionCriterion::DeformationModel);
    EXPECT_FALSE(o.passes);
    EXPECT_NE(o.reason.find("по деформационной модели прочность не обеспечена (kНДМ = "),
              std::string::npos)
        << o.reason;
    EXPECT_EQ(o.reason.find("kmax"), std::string::npos) << o.reason;
}

}  // namespace
}  // namespace vertan::testing
