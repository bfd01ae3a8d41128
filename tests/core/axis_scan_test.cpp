// The compressed-zone scans: the zoning rules at the edges of a bar, the tie rule of the
// accepted-height scan, and the walk and the fast scans against the straightforward zoning and
// scans, bit for bit, on layouts built the way the program builds them.
#include "calc/axis_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/axis_pass.h"
#include "calc/axis_zoning.h"
#include "calc/scan/scan_depths.h"
#include "calc/scan/skipping_scans.h"
#include "calc/scan/walk_scans.h"
#include "calc/scan/zoning_walk.h"
#include "scan_comparison.h"
#include "util/errors.h"

namespace vertan {
namespace {

// A bare section: 1000 × 1000 of concrete with the given bars and plates of zero breadth.
AxisSection BareSection(std::vector<double> barDepths, double da) {
    AxisSection a;
    a.D = 1000;
    a.W = 1000;
    a.da = da;
    a.Fs = 314.159;
    a.barDepths = std::move(barDepths);
    a.Rb = 14.5;
    a.Rs = 350;
    a.Rsc = 350;
    a.Ry = 240;
    return a;
}

// The depths the scans try, formed as they form them: 0, then repeated additions of 0.01 mm.
double ScanDepth(int steps) {
    double t = 0;
    for (int k = 0; k < steps; ++k) t += 0.01;
    return t;
}

TEST(ScanDepths, AreTheRepeatedSumsAndFindTheirPlaceForAnyDepth) {
    const ScanDepths& depths = ScanDepths::Get();
    // the first depth past the 10 m limit of the scans and 1 mm more is the last one
    const double deepest = zoning::kMaxSteps * zoning::kStep + 1;
    ASSERT_GT(depths.At(depths.size() - 1), deepest);
    EXPECT_LE(depths.At(depths.size() - 2), deepest);
    double t = 0;
    std::size_t mismatches = 0;
    for (std::size_t k = 0; k < depths.size(); ++k, t += 0.01) {
        if (depths.At(k) != t && ++mismatches < 4) ADD_FAILURE() << "depth " << k;
        if (k % 997 != 0) continue;
        // a depth itself, and the doubles either side of it
        EXPECT_EQ(depths.FirstAtLeast(t), k);
        EXPECT_EQ(depths.FirstAbove(t), k + 1);
        EXPECT_EQ(depths.FirstAbove(std::nextafter(t, -1.0)), k);
        EXPECT_EQ(depths.FirstAtLeast(std::nextafter(t, 2e4)), k + 1);
    }
    EXPECT_EQ(mismatches, 0u);
    const double inf = std::numeric_limits<double>::infinity();
    for (double beyond : {-1.0, -inf}) EXPECT_EQ(depths.FirstAbove(beyond), 0u);
    for (double beyond : {2e4, inf, std::nan("")}) {
        EXPECT_EQ(depths.FirstAbove(beyond), depths.size());
        EXPECT_EQ(depths.FirstAtLeast(beyond), depths.size());
    }
}

TEST(ZoneAt, ABarCountsOnlyOnceTheLinePassesOneOfItsEdges) {
    // A bar of 20 mm at depth 100: in tension down to t = 90, cut between, compressed from 110.
    const AxisSection a = BareSection({100}, 20);
    const struct {
        double t, As_t, As_c;
    } cases[] = {{89, a.Fs, 0}, {90, a.Fs, 0},  {90.5, 0, 0},
                 {109.5, 0, 0}, {110, 0, a.Fs}, {111, 0, a.Fs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const Zoning z = ZoneAt(a, c.t);
        EXPECT_EQ(z.As_t, c.As_t);
        EXPECT_EQ(z.As_c, c.As_c);
        EXPECT_EQ(z.S, c.As_t == 0 ? 0 : a.Fs * a.Rs * 900);
    }
}

TEST(ScanAcceptedHeight, AmongEqualDeltasTheLargestHeightWins) {
    // Without bars and steel, with D = W = Rb = 1 and xi_R = 0, the obtained height is Nx
    // itself at every step. Put it exactly halfway between two neighbouring scan depths.
    AxisSection a = BareSection({}, 12);
    a.D = a.W = a.Rb = 1;
    int below = 10;
    double Nx = 0;
    for (; below < 90; ++below) {
        const double lo = ScanDepth(below), hi = ScanDepth(below + 1);
        Nx = (lo + hi) / 2;
        if (lo < Nx && Nx < hi && Nx - lo == hi - Nx) break;
    }
    ASSERT_LT(below, 90) << "no exact midpoint found";
    for (ScanMethod method : {ScanMethod::kReference, ScanMethod::kFast}) {
        SCOPED_TRACE(method == ScanMethod::kFast ? "fast" : "reference");
        const AcceptedHeightResult r = ScanAcceptedHeight(a, Nx, 0, method);
        EXPECT_EQ(r.xz, Nx);
        EXPECT_EQ(r.xi, ScanDepth(below + 1));
        EXPECT_EQ(r.delta, ScanDepth(below + 1) - Nx);
    }
}

// The depth of a bar whose edge ti + offset is exactly t, when some double gives that.
std::optional<double> DepthWithEdgeAt(double t, double offset) {
    const double inf = std::numeric_limits<double>::infinity();
    double ti = t - offset;
    for (int k = 0; k < 3; ++k) ti = std::nextafter(ti, -inf);
    for (int k = 0; k < 7; ++k, ti = std::nextafter(ti, inf))
        if (ti + offset == t) return ti;
    return std::nullopt;
}

// Bars and plates whose edges fall exactly on depths the scans try, so the equality cases of
// the zoning tests (ti − da/2 ≥ t, t ≥ ti + da/2, t1 ≥ t, t ≤ t2) decide. Every bar has a twin.
AxisSection EdgesOnScanDepths() {
    const double da = 12;
    std::vector<double> depths;
    for (int step : {0, 1, 2, 3, 700, 1000, 4017, 25000, 25001, 51200, 61234, 99999}) {
        const double t = ScanDepth(step);
        for (double offset : {-da / 2, da / 2})
            if (const auto ti = DepthWithEdgeAt(t, offset)) depths.insert(depths.end(), 2, *ti);
    }
    AxisSection a = BareSection(depths, da);
    a.plates = {PlateRect{ScanDepth(30000), ScanDepth(70000), 25},
                PlateRect{ScanDepth(26000), ScanDepth(30000), 300},
                PlateRect{ScanDepth(70000), ScanDepth(74000), 300}};
    return a;
}

// Walks every scan depth from 0 until all is compressed and compares with ZoneAt there.
void ExpectWalkMatchesZoneAt(const AxisSection& a) {
    ZoningWalk walk(a);
    int mismatches = 0;
    for (double t = 0; t <= a.D + a.da + 0.05 && mismatches < 3; t += 0.01) {
        const Zoning& z = walk.StepTo(t);
        const Zoning reference = ZoneAt(a, t);
        if (std::memcmp(&z, &reference, sizeof z) == 0) continue;
        ++mismatches;
        SCOPED_TRACE(::testing::Message() << "at depth " << t);
        ExpectSameZoning(z, reference);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ZoningWalk, GivesZoneAtsSumsAtEveryScanDepthWhereEdgesFallOnThem) {
    const AxisSection a = EdgesOnScanDepths();
    ASSERT_GE(a.barDepths.size(), 24u);
    ExpectWalkMatchesZoneAt(a);
}

TEST(FastScans, AgreeWhereEdgesFallExactlyOnScanDepths) {
    const AxisSection a = EdgesOnScanDepths();
    for (double Nx : {1.0, 2e6, 9e6, 2e7}) {
        SCOPED_TRACE(Nx);
        const EquilibriumResult reference = ScanEquilibriumReference(a, Nx);
        for (const EquilibriumResult& fast :
             {ScanEquilibriumWalk(a, Nx), ScanEquilibriumSkipping(a, Nx)}) {
            EXPECT_SAME_BITS(fast.x, reference.x);
            ExpectSameZoning(fast.zoning, reference.zoning);
        }
    }
    for (double xi_R : {0.4, 0.05}) {
        const AcceptedHeightResult reference = ScanAcceptedHeightReference(a, 9e6, xi_R);
        ExpectSameAcceptedHeight(ScanAcceptedHeightWalk(a, 9e6, xi_R), reference);
        ExpectSameAcceptedHeight(ScanAcceptedHeightSkipping(a, 9e6, xi_R), reference);
    }
}

template <typename Scan>
std::string ErrorOf(Scan scan) {
    try {
        scan();
    } catch (const ScanError& e) {
        return std::string("ScanError: ") + e.what();
    } catch (const ArithmeticError& e) {
        return std::string("ArithmeticError: ") + e.what();
    }
    return "none";
}

TEST(FastScans, StopWithTheSameErrorAsTheStraightforwardOnes) {
    AxisSection noConcrete = BareSection({100, 500, 900}, 12);
    noConcrete.Rb = 0;  // nothing grows beyond the far face
    AxisSection empty = BareSection({}, 12);
    empty.Rb = 0;  // the method-2 quotient is 0/0 at the first step
    AxisSection overflowing = BareSection({100, 900}, 12);
    overflowing.Fs = 1e308;  // the internal force overflows once a bar is compressed
    const struct {
        const char* name;
        const AxisSection& a;
        double Nx;
    } cases[] = {{"no concrete strength", noConcrete, 1e7},
                 {"nothing in the section", empty, 1e7},
                 {"an overflowing bar area", overflowing, 1e300},
                 {"a force that needs more than 20 m of concrete", BareSection({100}, 12), 1e300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string eqError = ErrorOf([&] { ScanEquilibriumReference(c.a, c.Nx); });
        EXPECT_EQ(ErrorOf([&] { ScanEquilibriumWalk(c.a, c.Nx); }), eqError);
        EXPECT_EQ(ErrorOf([&] { ScanEquilibriumSkipping(c.a, c.Nx); }), eqError);
        const std::string m2Error = ErrorOf([&] { ScanAcceptedHeightReference(c.a, c.Nx, 0.5); });
        EXPECT_EQ(ErrorOf([&] { ScanAcceptedHeightWalk(c.a, c.Nx, 0.5); }), m2Error);
        EXPECT_EQ(ErrorOf([&] { ScanAcceptedHeightSkipping(c.a, c.Nx, 0.5); }), m2Error);
        for (double near : {1.0, 150.0, 5e3})
            EXPECT_EQ(ErrorOf([&] { ScanAcceptedHeightSkipping(c.a, c.Nx, 0.5, near); }), m2Error)
                << "told the height lies near " << near;
        EXPECT_NE(eqError + m2Error, "nonenone");
    }
}

// Counts are list values (2 … 30); gaps are along y (positions) and z (rows).
// clang-format off
const LayoutCase kLayouts[] = {
    {.name = "the default project", .H = "1000,0", .B = "1000,0", .da = "40,0",
     .rows = 3, .cols = 3, .edgesOnly = true},
    {.name = "two by two, face binding, method 1 only", .H = "600", .B = "400", .da = "20",
     .rows = 2, .cols = 2, .edgesOnly = false, .series = kSeriesB, .profile = 3, .binding = 1,
     .Nx = 2e6, .xi_R = 0.9},
    {.name = "rectangular, bars cut around the steel", .H = "900", .B = "650", .da = "25",
     .rows = 9, .cols = 7, .edgesOnly = false, .series = kSeriesSH, .profile = 10},
    {.name = "edges only on a wide ДБ profile", .H = "1200", .B = "800", .da = "32",
     .rows = 12, .cols = 10, .edgesOnly = true, .series = kSeriesDB, .profile = 20},
    {.name = "custom gaps with negative and zero gaps", .H = "800", .B = "800", .da = "20",
     .rows = 6, .cols = 7, .edgesOnly = false,
     .gapsY = {150, -40, 0, 0, 220, 100}, .gapsZ = {300, 0, -25, 200, 60},
     .Nx = 9e6, .xi_R = 0.3},
    {.name = "coinciding rows and positions: every bar tied with another", .H = "700",
     .B = "700", .da = "16", .rows = 4, .cols = 4, .edgesOnly = false, .series = kSeriesS,
     .profile = 2, .gapsY = {0, 400, 0}, .gapsZ = {0, 430, 0}, .Nx = 6e6, .xi_R = 0.2},
    {.name = "steel taller than the concrete", .H = "300", .B = "500", .da = "12",
     .rows = 3, .cols = 5, .edgesOnly = false, .series = kSeriesB, .profile = 45, .Nx = 4e6},
    {.name = "a force that drives x beyond the far face", .H = "500", .B = "500", .da = "20",
     .rows = 5, .cols = 5, .edgesOnly = false, .series = kSeriesDK, .profile = 3, .Nx = 3e7},
    // The most bars the lists allow, on the smallest section that offers them: the
    // straightforward scans take seconds here in a debug build.
    {.name = "thirty by thirty, bars all over the grid", .H = "720", .B = "720", .da = "12",
     .rows = 30, .cols = 30, .edgesOnly = false, .Nx = 6e6, .xi_R = 0.4},
};
// clang-format on

TEST(FastScans, GiveTheStraightforwardPassesBitForBit) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        const ProjectState p = BuildProject(c);
        ASSERT_GT(p.layout.ns, 0);
        const PassInputs s = PassInputsOf(p, c);
        for (Axis axis : {Axis::Y, Axis::Z}) {
            SCOPED_TRACE(axis == Axis::Y ? "about Y" : "about Z");
            ExpectSamePass(RunPass(s, axis, ScanMethod::kFast),
                           RunPass(s, axis, ScanMethod::kReference));
        }
    }
}

// The diagrams tell each pass where its compressed zone is expected, from the forces next to
// the one they check; close or far, or no height at all, the pass must come out the same.
TEST(FastScans, GiveTheSamePassWhereverTheHeightIsExpected) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        const ProjectState p = BuildProject(c);
        for (Axis axis : {Axis::Y, Axis::Z}) {
            SCOPED_TRACE(axis == Axis::Y ? "about Y" : "about Z");
            PassInputs s = PassInputsOf(p, c);
            const PassOutcome reference = RunPass(s, axis, ScanMethod::kReference);
            const double x = reference.result.x, D = MakeAxisSection(s.in, axis).D;
            for (double near : {x, x + 0.37, x - 3, 1.0, D / 2, D, 3 * D, -1.0, nan, inf}) {
                SCOPED_TRACE(::testing::Message() << "expected near " << near);
                (axis == Axis::Y ? s.in.expectedHeightY : s.in.expectedHeightZ) = near;
                ExpectSamePass(RunPass(s, axis, ScanMethod::kFast), reference);
            }
        }
    }
}

TEST(ZoningWalk, GivesZoneAtsSumsAtEveryScanDepthOfTheLayouts) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        const ProjectState p = BuildProject(c);
        const PassInputs s = PassInputsOf(p, c);
        for (Axis axis : {Axis::Y, Axis::Z}) {
            SCOPED_TRACE(axis == Axis::Y ? "about Y" : "about Z");
            ExpectWalkMatchesZoneAt(MakeAxisSection(s.in, axis));
        }
    }
}

TEST(FastScans, TheTableReachesTheCasesItIsMeantFor) {
    bool beyondFarFace = false, method1Only = false, cutAtX = false;
    for (const LayoutCase& c : kLayouts) {
        const ProjectState p = BuildProject(c);
        const PassInputs s = PassInputsOf(p, c);
        const AxisSection a = MakeAxisSection(s.in, Axis::Y);
        const EquilibriumResult eq = ScanEquilibriumWalk(a, s.Nx);
        beyondFarFace = beyondFarFace || eq.x > a.D;
        method1Only = method1Only || eq.x / (a.D - eq.zoning.at) <= s.xi_R;
        for (double ti : a.barDepths)
            cutAtX = cutAtX || (ti - a.da / 2 < eq.x && eq.x < ti + a.da / 2);
    }
    EXPECT_TRUE(beyondFarFace);
    EXPECT_TRUE(method1Only);
    EXPECT_TRUE(cutAtX);
}

}  // namespace
}  // namespace vertan
