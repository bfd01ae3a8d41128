// The interaction diagrams of the deformation check: a vertex lies on the boundary of the loads
// RunDeformationCheck ensures, and points well inside a curve are ensured while points as far
// outside are not, on a table of projects (the accidental floors, deflection factors above 1,
// a column whose stability bounds the force).
#include "studies/deformation_diagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>

#include "calc/deformation_check.h"
#include "calc/deformation_loads.h"
#include "diagram_reading.h"
#include "model/catalogue.h"
#include "project_fixture.h"

namespace vertan {
namespace {

using testing::DiagramProject;
using testing::Largest;
using testing::LargestRadius;
using testing::MomentAt;
using testing::Project;
using testing::RadiusAt;

const DiagramProject kProjects[] = {
    {"the default project", [](ProjectState&) {}},
    {"a beam of the B series, short-term loads",
     [](ProjectState& p) {
         p.input.ComboBox_type_dvutavr = kSeriesB;
         p.input.series[kSeriesB].position = 20;
         LookupProfile(SeriesNames(kSeriesB)[20], p.input, p.steel);
         p.input.RG_time_nagruzki = 1;
         p.input.ED_Nx = "4000";
     }},
    {"custom spacings",
     [](ProjectState& p) {
         p.spacing.customY = true;
         p.spacing.gapY[0] = 100;
         p.spacing.gapY[1] = 480;
     }},
    // Bars off the centre across a wide section: the cut of the ultimate surface turns, so the
    // My–Mz boundary goes on past the directions of the moments alone.
    {"a wide section with custom spacings, high force",
     [](ProjectState& p) {
         p.input.ED_H = "600";
         p.input.ED_B = "900";
         p.input.ED_L = "3153";
         p.input.RG_time_nagruzki = 1;
         p.input.series[kSeriesK].position = 12;
         LookupProfile(SeriesNames(kSeriesK)[12], p.input, p.steel);
         p.spacing.customY = true;
         p.spacing.gapY[0] = 100;
         p.spacing.gapY[1] = 380;
         p.input.ED_Nx = "11135";
         p.input.ED_My = "376";
         p.input.ED_Mz = "382";
     }},
    {"a large section",
     [](ProjectState& p) {
         p.input.ED_H = "1200";
         p.input.ED_B = "900";
         p.input.ED_Nx = "9000";
     }},
    {"slender, deflection factors above 1",
     [](ProjectState& p) {
         p.input.ED_L = "8000";
         p.input.ED_Nx = "3000";
     }},
    // The critical force bounds N, and η grows without bound towards it.
    {"very slender, the stability rule bounds N",
     [](ProjectState& p) {
         p.input.ED_L = "20000";
         p.input.ED_Nx = "2500";
         p.input.ED_My = "150";
         p.input.ED_Mz = "60";
     }},
};

bool Ensured(CheckInputs in, double N, double My, double Mz) {
    in.loads = CheckLoads{N, My, Mz};
    in.described = nullptr;
    try {
        return RunDeformationCheck(in).ensured();
    } catch (const std::exception&) {
        return false;
    }
}

// The loads of a point of a curve: (N, My), (N, Mz), (My, Mz).
using Plane = std::function<bool(double a, double b)>;

std::vector<std::pair<const PlaneDiagram*, Plane>> Planes(const CheckInputs& in,
                                                          const DeformationDiagrams& d) {
    const CheckLoads l = in.loads;
    return {{&d.nMy, [=](double N, double M) { return Ensured(in, N, M, l.Mz); }},
            {&d.nMz, [=](double N, double M) { return Ensured(in, N, l.My, M); }},
            {&d.myMz, [=](double My, double Mz) { return Ensured(in, l.Nx, My, Mz); }}};
}

struct Computed {
    ProjectState project;
    CheckInputs in;
    DeformationDiagrams d;
};

Computed Compute(const DiagramProject& c, const DiagramAccuracy& accuracy = {}) {
    Computed r{Project(c), {}, {}};
    r.in = CheckInputsFrom(r.project);
    r.d = ComputeDeformationDiagrams(r.in, {}, accuracy);
    return r;
}

// Each vertex of an N–M curve with its moment 0.2 % smaller is ensured and 0.2 % larger is not;
// each vertex of the My–Mz curve, scaled by 0.998 from the origin, is ensured and, scaled by
// 1.002, is not. Where an N–M vertex's moment lies on its eccentricity's floor (the top of a
// piece, or the edge of a gap), a smaller moment gives the same design forces: there the force
// is what moves it across, and of 0.2 % less and 0.2 % more force one is ensured, one is not.
void ExpectVerticesOnTheBoundary(const Computed& r) {
    ASSERT_EQ(r.d.error, "");
    const DeformationLoads loads(r.in);
    for (const auto& [curve, ensured] : Planes(r.in, r.d)) {
        ASSERT_EQ(curve->error, "");
        ASSERT_FALSE(curve->empty());
        const bool radial = curve == &r.d.myMz;
        const double floor = curve == &r.d.nMy ? loads.AccidentalZ() : loads.AccidentalY();
        const double small = 1e-6 * Largest(*curve);
        for (const auto& piece : curve->pieces)
            for (size_t i = 0; !radial && i + 1 < piece.size(); ++i) {
                // Between two vertices of a piece, the load without the moment is ensured too:
                // the ensured moments at a force run from zero (bars off the centre may leave
                // a stretch above zero alone ensured, which a curve must not show).
                if (piece[i + 1].a - piece[i].a < 1e-6 * piece[i + 1].a) continue;
                const double N = (piece[i].a + piece[i + 1].a) / 2;
                EXPECT_TRUE(ensured(N, 0)) << N;
            }
        for (const auto& piece : curve->pieces)
            for (const DiagramPoint& v : piece) {
                if (!radial && v.b <= v.a * floor * (1 + 1e-6)) {
                    EXPECT_NE(ensured(0.998 * v.a, v.b), ensured(1.002 * v.a, v.b))
                        << v.a << " " << v.b;
                    continue;
                }
                EXPECT_TRUE(ensured(radial ? 0.998 * v.a : v.a, 0.998 * v.b)) << v.a << " " << v.b;
                EXPECT_FALSE(ensured(radial ? 1.002 * v.a : v.a, 1.002 * v.b + small))
                    << v.a << " " << v.b;
            }
    }
}

// Points of the N–M planes at least 1 % (of the curve's largest moment) inside a curve over
// 1 % of its N range either side are ensured by the check, those as far outside are not; on
// the My–Mz plane the same with radii over 1 % of the quarter turn.
void ExpectPointsOnTheirSide(const Computed& r, std::mt19937& random, int points) {
    std::uniform_real_distribution<> unit(0, 1);
    const auto planes = Planes(r.in, r.d);
    for (int k = 0; k < 2; ++k) {
        const PlaneDiagram& curve = *planes[k].first;
        ASSERT_FALSE(curve.empty());
        const double top = curve.pieces.back().back().a;
        const double peak = Largest(curve);
        EXPECT_LE(curve.pieces.front().front().a, 0.01 * top);
        for (int i = 0; i < points; ++i) {
            const double N = unit(random) * 1.2 * top;
            const double M = unit(random) * 1.3 * peak;
            double lo = INFINITY, hi = -INFINITY;
            int covered = 0;
            for (int j = -10; j <= 10; ++j)
                if (const auto m = MomentAt(curve, N + 0.001 * j * top)) {
                    lo = std::min(lo, *m);
                    hi = std::max(hi, *m);
                    ++covered;
                }
            const bool ensured = planes[k].second(N, M);
            if (covered == 0 && N > 0.01 * top) {
                EXPECT_FALSE(ensured) << "N " << N << " M " << M;
            } else if (covered == 21 && M < lo - 0.01 * peak) {
                EXPECT_TRUE(ensured) << "N " << N << " M " << M;
            } else if (covered == 21 && M > hi + 0.01 * peak) {
                EXPECT_FALSE(ensured) << "N " << N << " M " << M;
            }
        }
    }
    ASSERT_FALSE(r.d.myMz.empty());
    const double radius = LargestRadius(r.d.myMz);
    constexpr double kQuarter = 1.5707963267948966;
    for (int i = 0; i < points; ++i) {
        const double angle = unit(random) * kQuarter;
        const double rr = unit(random) * 1.3 * radius;
        double lo = INFINITY, hi = 0;
        for (int j = -10; j <= 10; ++j) {
            const double at = std::clamp(angle + 0.001 * j * kQuarter, 0.0, kQuarter);
            lo = std::min(lo, RadiusAt(r.d.myMz, at));
            hi = std::max(hi, RadiusAt(r.d.myMz, at));
        }
        const bool ensured = planes[2].second(rr * std::cos(angle), rr * std::sin(angle));
        if (rr < lo - 0.01 * radius) {
            EXPECT_TRUE(ensured) << angle << " " << rr;
        } else if (rr > hi + 0.01 * radius) {
            EXPECT_FALSE(ensured) << angle << " " << rr;
        }
    }
}

TEST(DeformationDiagrams, EveryVertexIsOnTheBoundaryOfTheCheck) {
    for (const DiagramProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        ExpectVerticesOnTheBoundary(Compute(c));
    }
}

TEST(DeformationDiagrams, PointsWellInsideAreEnsuredAndWellOutsideAreNot) {
    std::mt19937 random(2828);
    for (const DiagramProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        ExpectPointsOnTheirSide(Compute(c), random, 150);
    }
}

// The first round of forces is where the searches start from (and what a force's Newton step
// starts from): with others the curves follow the boundary all the same.
TEST(DeformationDiagrams, FollowTheBoundaryWhereverTheFirstForcesFall) {
    std::mt19937 random(2829);
    for (const int first : {5, 13}) {
        SCOPED_TRACE(::testing::Message() << first << " first forces");
        DiagramAccuracy accuracy;
        accuracy.firstForces = first;
        for (const DiagramProject& c : kProjects) {
            SCOPED_TRACE(c.name);
            const Computed r = Compute(c, accuracy);
            ExpectVerticesOnTheBoundary(r);
            ExpectPointsOnTheirSide(r, random, 40);
        }
    }
}

TEST(DeformationDiagrams, AStopRequestEndsTheWorkAsCancelled) {
    std::stop_source stop;
    stop.request_stop();
    const DeformationDiagrams d = ComputeDeformationDiagrams(
        CheckInputsFrom(testing::DefaultProject()), DiagramControl{stop.get_token(), 2});
    EXPECT_TRUE(d.cancelled);
    EXPECT_TRUE(d.nMy.empty());
}

TEST(DeformationDiagrams, SayWhyNoCurveCanBeMade) {
    CheckInputs zero = CheckInputsFrom(testing::DefaultProject());
    zero.loads.Nx = 0;
    const DeformationDiagrams d = ComputeDeformationDiagrams(zero);
    EXPECT_FALSE(d.nMy.empty());
    EXPECT_TRUE(d.myMz.empty());
    EXPECT_NE(d.myMz.error, "");
}

}  // namespace
}  // namespace vertan
