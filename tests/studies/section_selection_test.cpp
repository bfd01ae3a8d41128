// Selection of the lightest passing section: checked against brute force over small spaces.
#include "studies/section_selection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "calc/column_check.h"
#include "calc/minimum_reinforcement.h"
#include "calc/scan/accepted_height_bounds.h"
#include "project/project_file.h"
#include "session/selection_commands.h"
#include "session_fixture.h"
#include "studies/case_check.h"
#include "studies/sure_failure.h"
#include "util/errors.h"

namespace vertan::testing {
namespace {

class SelectionTest : public SessionTest {
  protected:
    std::vector<SelectionLoad> loads() const { return MainWindowLoads(session.project()); }
};

bool SameCandidate(const Candidate& a, const Candidate& b) {
    return a.series == b.series && a.profilePosition == b.profilePosition && a.daText == b.daText &&
           a.n_row == b.n_row && a.n_col == b.n_col;
}

// Every candidate of a small space checked one by one: the selection must list exactly the
// first passing ones in order of steel, and everything lighter than its first must fail.
TEST_F(SelectionTest, AgreesWithBruteForce) {
    struct Case {
        const char* name;
        SelectionSpace space;
        const char* Nx;
    };
    SelectionSpace profiles;
    SelectionSpace diameters;
    diameters.varyDiameter = true;
    SelectionSpace counts;
    counts.varyCounts = true;
    counts.rowsMax = 4;
    counts.colsMax = 4;
    const Case cases[] = {{"profiles", profiles, "7700,0"},
                          {"profiles and diameters", diameters, "4000,0"},
                          {"counts", counts, "6000,0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeAndEnter(TextBox::ED_Nx, c.Nx);
        const auto all = EnumerateCandidates(session.project(), c.space);
        ASSERT_FALSE(all.empty());
        for (size_t i = 1; i < all.size(); ++i)
            ASSERT_LE(all[i - 1].steelKgPerM, all[i].steelKgPerM);
        std::vector<RankedCandidate> passing;
        std::vector<RankedCandidate> rejected;  // the lightest ones, before the last shown passes
        for (const Candidate& x : all) {
            const CandidateOutcome o = EvaluateCandidate(session.project(), x, loads());
            if (o.passes)
                passing.push_back({x, o});
            else if (rejected.size() < kRejectedShown && passing.size() < kSelectionShown)
                rejected.push_back({x, o});
        }

        const SelectionResult r = SelectSections(session.project(), loads(), c.space);
        ASSERT_EQ(r.passing.size(), std::min<size_t>(passing.size(), kSelectionShown));
        for (size_t i = 0; i < r.passing.size(); ++i) {
            EXPECT_TRUE(SameCandidate(r.passing[i].candidate, passing[i].candidate)) << i;
            EXPECT_TRUE(r.passing[i].outcome.passes);
            EXPECT_NE(r.passing[i].outcome.kmaxText, "***");
            EXPECT_EQ(r.passing[i].outcome.kmaxText, passing[i].outcome.kmaxText) << i;
            EXPECT_EQ(r.passing[i].outcome.governing, passing[i].outcome.governing) << i;
        }
        ASSERT_EQ(r.rejected.size(), rejected.size());
        for (size_t i = 0; i < r.rejected.size(); ++i) {
            const RankedCandidate& x = r.rejected[i];
            EXPECT_TRUE(SameCandidate(x.candidate, rejected[i].candidate)) << i;
            EXPECT_FALSE(x.outcome.passes);
            EXPECT_FALSE(x.outcome.reason.empty());
            EXPECT_EQ(x.outcome.reason, rejected[i].outcome.reason);
            EXPECT_EQ(x.outcome.kmaxText, rejected[i].outcome.kmaxText);
            EXPECT_EQ(x.outcome.governing, rejected[i].outcome.governing);
        }
    }
}

// Against a table of cases every candidate is checked as the table checks its rows: a candidate
// passes when every row the table checks is ensured, and names the table's governing row.
// A row of the other duration and a row in tension (not checked) are among them.
TEST_F(SelectionTest, AgreesWithTheCaseTableByBruteForce) {
    LoadCaseTable table;
    table.signs = CaseSigns::CompressionNegative;
    table.rows = {{"собственный вес", "-5200", "300", "150", 0},
                  {"", "-4300", "120", "380", 1},
                  {"ветер", "1500", "80", "40", 0}};
    SelectionSpace space;
    space.varyDiameter = true;
    const ProjectState& base = session.project();
    const std::vector<SelectionLoad> loads = CaseTableLoads(table);
    ASSERT_EQ(loads.size(), table.rows.size());
    EXPECT_TRUE(loads[2].unchecked);

    std::vector<Candidate> passing;
    std::vector<size_t> governing;
    bool failedByOtherDurationOnly = false;
    for (const Candidate& x : EnumerateCandidates(base, space)) {
        const CaseChecker checker(ApplyCandidate(base, x));
        std::vector<CaseResult> rows;
        bool all = true;
        for (const LoadCase& row : table.rows) {
            rows.push_back(checker.Check(row, table.signs));
            if (rows.back().outcome != CaseOutcome::Tension) all = all && rows.back().ensured();
        }
        if (all) {
            passing.push_back(x);
            governing.push_back(*GoverningCase(rows));
        }
        failedByOtherDurationOnly =
            failedByOtherDurationOnly || (rows[0].ensured() && !rows[1].ensured());
    }
    ASSERT_FALSE(passing.empty());
    EXPECT_TRUE(failedByOtherDurationOnly);  // the short-term row decides for some candidates

    const SelectionResult r = SelectSections(base, loads, space);
    ASSERT_EQ(r.passing.size(), std::min<size_t>(passing.size(), kSelectionShown));
    for (size_t i = 0; i < r.passing.size(); ++i) {
        EXPECT_TRUE(SameCandidate(r.passing[i].candidate, passing[i])) << i;
        EXPECT_EQ(r.passing[i].outcome.governing, static_cast<int>(governing[i])) << i;
    }
    for (const RankedCandidate& x : r.rejected)
        EXPECT_NE(x.outcome.reason.find("сочетание"), std::string::npos) << x.outcome.reason;
}

TEST_F(SelectionTest, CaseTableLoadThatIsNotANumberNamesItsRow) {
    LoadCaseTable table;
    table.rows = {{"", "100", "0", "0", 0}, {"пролёт", "12x", "0", "0", 0}};
    try {
        CaseTableLoads(table);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "сочетание 2 «пролёт»: «12x» — не число");
    }
}

// The table checks a case with a long-term part twice; a selection checking one load of it could
// pass a section the table fails, so it refuses, naming the case.
TEST_F(SelectionTest, ACaseWithALongTermPartIsRefusedWithItsName) {
    LoadCaseTable table;
    table.rows = {{"", "100", "0", "0", 0}, {"К1", "7700", "490,5", "196,2", 0, "5000", "0", "0"}};
    try {
        CaseTableLoads(table);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("сочетание 2 «К1»: подбор по сочетаниям с длительной "
                                              "частью нагрузок не выполняется",
                                              0),
                  0u)
            << e.what();
    }
}

// A column the selection settles before its check (surely not ensured) is never one the check
// ensures, whatever the profile, bars, loads and their duration; one far from ensured is told.
// The compressed zone of every method-2 pass lies within the bounds found without its scan.
TEST_F(SelectionTest, SureFailureNeverRejectsAnEnsuredColumn) {
    SelectionSpace space;
    space.allSeries = true;
    space.varyDiameter = true;
    const auto all = EnumerateCandidates(session.project(), space);
    ASSERT_GT(all.size(), 1000u);
    bool toldOne = false;
    for (const LoadDuration duration : {LoadDuration::kLongTerm, LoadDuration::kShortTerm}) {
        for (const double Nx : {1500.0, 7700.0, 16000.0}) {
            for (size_t i = 0; i < all.size(); i += 23) {
                const ProjectState p = ApplyCandidate(session.project(), all[i]);
                SCOPED_TRACE(all[i].profile + " " + all[i].daText + " Nx " + std::to_string(Nx));
                if (!p.status.calculateEnabled) continue;
                CheckInputs in = CheckInputsWithDuration(p, duration);
                in.loads = LoadsFromKilonewtons(Nx, 490.5, 196.2);
                const bool told = SurelyNotEnsured(in);
                toldOne = toldOne || told;
                CheckResult r;
                try {
                    r = RunColumnCheck(in);
                } catch (const std::runtime_error&) {
                    continue;  // a check that fails ensures nothing
                }
                if (told) {
                    EXPECT_FALSE(r.ensured());
                }
                for (const Axis axis : {Axis::Y, Axis::Z}) {
                    const AxisPassResult& pass = axis == Axis::Y ? r.passY : r.passZ;
                    if (!pass.method2) continue;
                    const auto range = KeptHeightRange(MakeAxisSection(in, axis), in.loads.Nx,
                                                       r.limitingHeight.xi_R);
                    if (!range) continue;
                    EXPECT_LE(range->lo, pass.x);
                    EXPECT_GE(range->hi, pass.x);
                }
            }
        }
    }
    EXPECT_TRUE(toldOne);
    // The default column under twice its load is far from ensured.
    CheckInputs in = CheckInputsFrom(session.project());
    in.loads.Nx *= 2;
    EXPECT_TRUE(SurelyNotEnsured(in));
}

TEST_F(SelectionTest, NothingPassesIsSaidWithReasons) {
    TypeAndEnter(TextBox::ED_Nx, "900000,0");
    const SelectionResult r = SelectSections(session.project(), loads(), SelectionSpace{});
    EXPECT_TRUE(r.passing.empty());
    EXPECT_EQ(r.checked, r.candidates);
    ASSERT_EQ(r.rejected.size(), static_cast<size_t>(kRejectedShown));
    for (const RankedCandidate& x : r.rejected) EXPECT_FALSE(x.outcome.reason.empty());
}

// With nothing passing, the nearest candidate is the one with the smallest kmax, the lightest
// of equals; a brute force over the space agrees.
TEST_F(SelectionTest, NothingPassesNamesTheNearestCandidate) {
    TypeAndEnter(TextBox::ED_Nx, "40000,0");
    SelectionSpace space;
    space.varyDiameter = true;
    const SelectionResult r = SelectSections(session.project(), loads(), space);
    ASSERT_TRUE(r.passing.empty());
    ASSERT_TRUE(r.nearest);
    std::optional<RankedCandidate> expected;
    for (const Candidate& x : EnumerateCandidates(session.project(), space)) {
        const CandidateOutcome o = EvaluateCandidate(session.project(), x, loads());
        if (o.kmax >= 0 && (!expected || o.kmax < expected->outcome.kmax)) expected = {{x, o}};
    }
    ASSERT_TRUE(expected);
    EXPECT_TRUE(SameCandidate(r.nearest->candidate, expected->candidate));
    EXPECT_EQ(r.nearest->outcome.kmaxText, expected->outcome.kmaxText);
    EXPECT_GT(r.nearest->outcome.kmax, 1);
}

// The nearest candidate agrees with the brute force also where most candidates are settled by
// a sure failure and many of the rest have runs that are not valid (the project's own load),
// and over all six series.
TEST_F(SelectionTest, NearestCandidateAgreesWithBruteForceOverWiderSpaces) {
    struct Case {
        const char* name;
        const char* Nx;  // null: the project's own load
        bool allSeries;
    };
    const Case cases[] = {{"own load", nullptr, false},
                          {"own load, all series", nullptr, true},
                          {"9000 kN, all series", "9000,0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.Nx) TypeAndEnter(TextBox::ED_Nx, c.Nx);
        SelectionSpace space;
        space.varyDiameter = true;
        space.allSeries = c.allSeries;
        const SelectionResult r = SelectSections(session.project(), loads(), space);
        ASSERT_TRUE(r.passing.empty());
        std::optional<RankedCandidate> expected;
        for (const Candidate& x : EnumerateCandidates(session.project(), space)) {
            const CandidateOutcome o = EvaluateCandidate(session.project(), x, loads());
            if (o.kmax >= 0 && (!expected || o.kmax < expected->outcome.kmax)) expected = {{x, o}};
        }
        ASSERT_TRUE(expected);
        ASSERT_TRUE(r.nearest);
        EXPECT_TRUE(SameCandidate(r.nearest->candidate, expected->candidate));
        EXPECT_EQ(r.nearest->outcome.kmaxText, expected->outcome.kmaxText);
        EXPECT_EQ(r.nearest->outcome.reason, expected->outcome.reason);
    }
}

// What the pruning tells of a check it settles holds for the check: its kmax is never below
// the least one told, and a run told invalid is not valid.
TEST_F(SelectionTest, SureFailureBoundsHoldForTheCheck) {
    SelectionSpace space;
    space.allSeries = true;
    space.varyDiameter = true;
    const auto all = EnumerateCandidates(session.project(), space);
    int bounded = 0;
    for (const LoadDuration duration : {LoadDuration::kLongTerm, LoadDuration::kShortTerm}) {
        for (const double Nx : {1500.0, 7700.0, 16000.0}) {
            for (size_t i = 0; i < all.size(); i += 17) {
                const ProjectState p = ApplyCandidate(session.project(), all[i]);
                SCOPED_TRACE(all[i].profile + " " + all[i].daText + " Nx " + std::to_string(Nx));
                if (!p.status.calculateEnabled) continue;
                CheckInputs in = CheckInputsWithDuration(p, duration);
                in.loads = LoadsFromKilonewtons(Nx, 490.5, 196.2);
                const SureFailure told = JudgeBeforeCheck(in);
                EXPECT_EQ(told.sure, SurelyNotEnsured(in));
                CheckResult r;
                try {
                    r = RunColumnCheck(in);
                } catch (const std::runtime_error&) {
                    continue;  // a check that fails gives no kmax
                }
                if (told.runInvalid) {
                    EXPECT_FALSE(r.RunValid);
                }
                if (told.leastKmax && r.RunValid) {
                    ++bounded;
                    EXPECT_LE(*told.leastKmax, r.kmax());
                }
            }
        }
    }
    EXPECT_GT(bounded, 100);
}

// The least bar reinforcement of a compressed member by its slenderness, and the candidates
// whose bars fall below it left out of the space.
TEST(MinimumReinforcement, GrowsWithTheSlendernessFromATenthToAQuarterPercent) {
    const struct {
        double lambda, percent;
    } cases[] = {{0, 0.1}, {17, 0.1}, {52, 0.175}, {87, 0.25}, {120, 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lambda);
        EXPECT_NEAR(MinimumBarPercentage(c.lambda), c.percent, 1e-12);
    }
}

TEST_F(SelectionTest, CandidatesWithTooFewBarsForTheSlendernessAreLeftOut) {
    TypeAndEnter(TextBox::ED_L, "10000");  // l0/i = 7000 / (700 / √12) ≈ 34.6: at least 0,138 %
    TypeAndEnter(TextBox::ED_Nx, "2000,0");
    SelectionSpace space;
    space.varyDiameter = true;
    space.varyCounts = true;
    space.rowsMax = 3;
    space.colsMax = 3;
    const SelectionResult r = SelectSections(session.project(), loads(), space);
    EXPECT_GT(r.belowMinimum, 0);  // four 12 mm bars: 0,09 %
    const std::vector<Candidate> all = EnumerateCandidates(session.project(), space);
    ASSERT_FALSE(all.empty());
    for (const Candidate& c : all) {
        EXPECT_NEAR(c.leastBarPercentage, 0.1 + 0.15 * (7000 / (700 / std::sqrt(12.0)) - 17) / 70,
                    1e-9);
        EXPECT_GE(c.barPercentage, c.leastBarPercentage) << c.profile << " " << c.daText;
    }
    ASSERT_FALSE(r.passing.empty());
    for (const RankedCandidate& x : r.passing)
        EXPECT_GE(x.candidate.barPercentage, x.candidate.leastBarPercentage);
}

TEST_F(SelectionTest, CancelStopsWithoutAnAnswer) {
    std::stop_source stop;
    stop.request_stop();
    SelectionControl control;
    control.stop = stop.get_token();
    const SelectionResult r = SelectSections(session.project(), loads(), SelectionSpace{}, control);
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.passing.empty());
}

// «Применить» through the window's events leaves the project as the selection evaluated it.
TEST_F(SelectionTest, PickingACandidateGivesTheInputsTheSelectionChecked) {
    session.CheckClicked(CheckBox::CheckBox_step, false);
    SelectionSpace space;
    space.allSeries = true;
    space.varyDiameter = true;
    space.varyCounts = true;
    space.rowsMin = space.rowsMax = 4;
    space.colsMin = space.colsMax = 5;
    const auto all = EnumerateCandidates(session.project(), space);
    ASSERT_GT(all.size(), 100u);
    for (const size_t i : {size_t{0}, all.size() / 3, all.size() - 1}) {
        const Candidate& c = all[i];
        SCOPED_TRACE(c.profile + " " + c.daText);
        const ProjectState expected = ApplyCandidate(session.project(), c);
        ScriptedPrompts ownPrompts;
        Session picked(ownPrompts, nullptr, ',');
        picked.Startup();
        picked.CheckClicked(CheckBox::CheckBox_step, false);
        PickCandidate(picked, c);
        EXPECT_EQ(WriteProjectLines(picked.project()), WriteProjectLines(expected));
        EXPECT_EQ(picked.project().layout.ns, c.barsPlaced);
        EXPECT_EQ(picked.project().status.message, expected.status.message);
        EXPECT_EQ(picked.results().kmaxText, "***");
        ownPrompts.ExpectSettled();
    }
}

}  // namespace
}  // namespace vertan::testing
