// Checks of different projects on two threads at once give what each gives alone: the check
// keeps nothing between calls and shares nothing between threads. The test command also runs
// these under ThreadSanitizer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/column_check.h"
#include "calc/section_layout.h"
#include "model/catalogue.h"
#include "session/selection_commands.h"
#include "studies/section_selection.h"

namespace vertan {
namespace {

struct Project {
    const char* name;
    const char* H;
    const char* B;
    const char* Nx;
    ListPosition rows, cols;  // list positions: count − 2
    ListPosition duration;
};

// Different enough that the threads take different paths: the second method about both axes,
// a short-term load, a denser grid.
const Project kProjects[] = {
    {"the default project", "1000,0", "1000,0", "7700,0", 1, 1, 0},
    {"a large force on many bars", "1200,0", "1000,0", "40000,0", 8, 6, 1},
};

ProjectState Build(const Project& c) {
    ProjectState p;
    ApplyNewDefaults(p.input);
    p.input.ED_H = c.H;
    p.input.ED_B = c.B;
    p.input.ED_Nx = c.Nx;
    p.input.CB_n_row.position = p.input.CB_n_row.remembered = c.rows;
    p.input.CB_n_col.position = p.input.CB_n_col.remembered = c.cols;
    p.input.CheckBox_ext = false;
    p.input.RG_time_nagruzki = c.duration;
    UpdateSteelSection(p.input, p.steel);
    p.Recompute();
    UpdateSection(p);
    return p;
}

// Everything a check gives that a caller reads, compared bit for bit.
struct Outcome {
    double kmax = 0, N_ult = 0, Ncr = 0, xY = 0, xZ = 0;
    bool ensured = false, valid = false;
    ReportText report;
};

bool operator==(const Outcome& a, const Outcome& b) {
    auto same = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return same(a.kmax, b.kmax) && same(a.N_ult, b.N_ult) && same(a.Ncr, b.Ncr) &&
           same(a.xY, b.xY) && same(a.xZ, b.xZ) && a.ensured == b.ensured && a.valid == b.valid &&
           a.report == b.report;
}

struct NoMessages : RunMessages {
    void ShowRunMessage(const std::string&) override {}
};

Outcome Check(const ProjectState& p, bool withReport) {
    Outcome o;
    NoMessages messages;
    const CheckResult r =
        withReport ? RunCalculation(p, o.report, messages) : RunColumnCheck(CheckInputsFrom(p));
    o.kmax = r.kmax();
    o.N_ult = r.N_ult();
    o.Ncr = r.Ncr();
    o.xY = r.passY.x;
    o.xZ = r.passZ.x;
    o.ensured = r.ensured();
    o.valid = r.RunValid;
    return o;
}

TEST(TwoThreads, GiveWhatEachCheckGivesAlone) {
    const int kRounds = 3;
    std::vector<ProjectState> projects;
    for (const Project& c : kProjects) projects.push_back(Build(c));
    for (bool withReport : {false, true}) {
        SCOPED_TRACE(withReport ? "with the report" : "without sinks");
        std::vector<Outcome> alone;
        for (const ProjectState& p : projects) alone.push_back(Check(p, withReport));
        ASSERT_NE(alone[0].kmax, alone[1].kmax);

        std::vector<std::vector<Outcome>> together(projects.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < projects.size(); ++i)
            threads.emplace_back([&, i] {
                for (int round = 0; round < kRounds; ++round)
                    together[i].push_back(Check(projects[i], withReport));
            });
        for (std::thread& t : threads) t.join();

        for (size_t i = 0; i < projects.size(); ++i) {
            SCOPED_TRACE(kProjects[i].name);
            for (const Outcome& o : together[i]) EXPECT_TRUE(o == alone[i]);
        }
    }
}

// The selection shares its candidate list and its answer between worker threads; several
// workers must give what one gives.
TEST(TwoThreads, SelectionWithWorkersGivesWhatOneWorkerGives) {
    const ProjectState p = Build(kProjects[0]);
    const std::vector<SelectionLoad> loads = MainWindowLoads(p);
    auto select = [&](int threads) {
        SelectionControl control;
        control.threads = threads;
        return SelectSections(p, loads, SelectionSpace{}, control);
    };
    const SelectionResult one = select(1);
    const SelectionResult three = select(3);
    ASSERT_GT(one.candidates, 10);
    auto names = [](const std::vector<RankedCandidate>& list) {
        std::vector<std::string> out;
        for (const RankedCandidate& x : list)
            out.push_back(x.candidate.profile + " " + x.outcome.kmaxText + " " + x.outcome.reason);
        return out;
    };
    EXPECT_EQ(names(three.passing), names(one.passing));
    EXPECT_EQ(names(three.rejected), names(one.rejected));
    EXPECT_EQ(three.candidates, one.candidates);
}

// With nothing passing, the nearest candidate is searched in rounds on the workers, each round
// deciding whether another is needed: any number of workers names the same one.
TEST(TwoThreads, NearestCandidateWithWorkersIsTheOneOfOneWorker) {
    const ProjectState p = Build({"too large a force", "1000,0", "1000,0", "16000,0", 1, 1, 0});
    const std::vector<SelectionLoad> loads = MainWindowLoads(p);
    SelectionSpace space;
    space.varyDiameter = true;
    auto nearest = [&](int threads) {
        SelectionControl control;
        control.threads = threads;
        const SelectionResult r = SelectSections(p, loads, space, control);
        EXPECT_TRUE(r.passing.empty());
        return r.nearest ? r.nearest->candidate.profile + " " + r.nearest->candidate.daText + " " +
                               r.nearest->outcome.kmaxText
                         : std::string("none");
    };
    const std::string one = nearest(1);
    EXPECT_NE(one, "none");
    EXPECT_EQ(nearest(3), one);
}

}  // namespace
}  // namespace vertan
