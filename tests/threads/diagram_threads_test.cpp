// The interaction diagrams hand their checks to a crew of threads kept for the whole
// computation: the crew runs every job of a round once, and the curves (of the limit-force check
// and of the deformation check) come out the same, bit for bit, however many threads compute
// them and whatever else runs beside. The test command also runs these under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "calc/check_inputs.h"
#include "studies/deformation_diagrams.h"
#include "studies/interaction_diagrams.h"
#include "thread_projects.h"
#include "util/kept_threads.h"
#include "util/worker_crew.h"

namespace vertan {
namespace {

TEST(WorkerCrew, RunsEveryJobOfEveryRoundOnce) {
    WorkerCrew crew(3);
    for (const size_t count : {0, 1, 2, 7, 100}) {
        std::vector<std::atomic<int>> runs(count);
        crew.ForEach(count, [&](size_t i) { ++runs[i]; });
        for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << count << " " << i;
    }
}

// Every computation makes its crew anew; the threads must come back when it ends, or each
// keystroke in the window would leave threads behind.
TEST(WorkerCrew, CrewsOneAfterAnotherAndSideBySideShareTheKeptThreads) {
    { WorkerCrew warm(3); }
    const int started = kept_threads::Started();
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> runs{0};
        std::thread beside([&] {
            WorkerCrew crew(2);
            crew.ForEach(10, [&](size_t) { ++runs; });
        });
        {
            WorkerCrew crew(2);
            crew.ForEach(10, [&](size_t) { ++runs; });
        }
        beside.join();
        EXPECT_EQ(runs, 20);
    }
    EXPECT_EQ(kept_threads::Started(), started);
}

bool Same(const PlaneDiagram& a, const PlaneDiagram& b) {
    if (a.pieces.size() != b.pieces.size() || a.error != b.error) return false;
    for (size_t k = 0; k < a.pieces.size(); ++k) {
        if (a.pieces[k].size() != b.pieces[k].size()) return false;
        for (size_t i = 0; i < a.pieces[k].size(); ++i)
            if (std::memcmp(&a.pieces[k][i], &b.pieces[k][i], sizeof(DiagramPoint)) != 0)
                return false;
    }
    return true;
}

bool Same(const InteractionDiagrams& a, const InteractionDiagrams& b) {
    return Same(a.nMy, b.nMy) && Same(a.nMz, b.nMz) && Same(a.myMz, b.myMz) &&
           a.forceChecks == b.forceChecks && a.error == b.error && !a.cancelled && !b.cancelled;
}

TEST(DiagramsOnThreads, GiveTheCurvesOfOneThread) {
    const CheckInputs in = CheckInputsFrom(DefaultProject());
    const InteractionDiagrams one = ComputeInteractionDiagrams(in, DiagramControl{{}, 1});
    ASSERT_FALSE(one.nMy.empty());
    // Two computations at once, each on a crew of two.
    std::vector<InteractionDiagrams> together(2);
    std::vector<std::thread> threads;
    for (InteractionDiagrams& d : together)
        threads.emplace_back([&] { d = ComputeInteractionDiagrams(in, DiagramControl{{}, 2}); });
    for (std::thread& t : threads) t.join();
    for (const InteractionDiagrams& d : together) EXPECT_TRUE(Same(d, one));
}

// The deformation check's diagrams hand their three curves to a crew the same way.
TEST(DeformationDiagramsOnThreads, GiveTheCurvesOfOneThread) {
    const CheckInputs in = CheckInputsFrom(DefaultProject());
    const DeformationDiagrams one = ComputeDeformationDiagrams(in, DiagramControl{{}, 1});
    ASSERT_FALSE(one.nMy.empty());
    // Two computations at once, each on a crew of three.
    std::vector<DeformationDiagrams> together(2);
    std::vector<std::thread> threads;
    for (DeformationDiagrams& d : together)
        threads.emplace_back([&] { d = ComputeDeformationDiagrams(in, DiagramControl{{}, 3}); });
    for (std::thread& t : threads) t.join();
    for (const DeformationDiagrams& d : together) {
        EXPECT_FALSE(d.cancelled);
        EXPECT_TRUE(Same(d.nMy, one.nMy) && Same(d.nMz, one.nMz) && Same(d.myMz, one.myMz));
        EXPECT_EQ(d.resultants, one.resultants);
    }
}

}  // namespace
}  // namespace vertan
