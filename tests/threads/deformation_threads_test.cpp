// The deformation check's diagrams hand their three curves to a crew of threads: the curves come
// out the same, bit for bit, however many threads compute them and whatever else runs beside.
// The test command also runs this under ThreadSanitizer.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "calc/check_inputs.h"
#include "calc/section_layout.h"
#include "model/catalogue.h"
#include "studies/deformation_diagrams.h"

namespace vertan {
namespace {

ProjectState DefaultProject() {
    ProjectState p;
    ApplyNewDefaults(p.input);
    UpdateSteelSection(p.input, p.steel);
    p.Recompute();
    UpdateSection(p);
    return p;
}

bool Same(const DiagramCurve& a, const DiagramCurve& b) {
    if (a.pieces.size() != b.pieces.size() || a.error != b.error) return false;
    for (size_t k = 0; k < a.pieces.size(); ++k) {
        if (a.pieces[k].size() != b.pieces[k].size()) return false;
        for (size_t i = 0; i < a.pieces[k].size(); ++i)
            if (std::memcmp(&a.pieces[k][i], &b.pieces[k][i], sizeof(DiagramPoint)) != 0)
                return false;
    }
    return true;
}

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
        EXPECT_TRUE(Same(d.nMy, one.nMy));
        EXPECT_TRUE(Same(d.nMz, one.nMz));
        EXPECT_TRUE(Same(d.myMz, one.myMz));
        EXPECT_EQ(d.resultants, one.resultants);
    }
}

}  // namespace
}  // namespace vertan
