// Interaction diagrams: a vertex lies on the boundary of the loads the full check ensures, a
// point well inside a curve is a load the check ensures and one well outside is not, on a table
// of projects that exercise both methods, the deflection factors and the stability rule.
#include "studies/interaction_diagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>

#include "calc/column_check.h"
#include "diagram_reading.h"
#include "model/catalogue.h"
#include "project_fixture.h"
#include "studies/fixed_force_check.h"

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
    // At 5000 kN the second method finds no compressed zone about Y: an invalid run.
    {"short-term loads",
     [](ProjectState& p) {
         p.input.RG_time_nagruzki = 1;
         p.input.ED_Nx = "6000";
     }},
    {"slender, deflection factors above 1",
     [](ProjectState& p) {
         p.input.ED_L = "8000";
         p.input.ED_Nx = "5000";
     }},
    // Without the stability rule kmax would fall again at forces above the critical ones.
    {"very slender, the stability rule bounds N",
     [](ProjectState& p) {
         p.input.ED_L = "15000";
         p.input.ED_Nx = "4500";  // at 4000 kN the second method finds no zone about Y
     }},
    {"a small section",
     [](ProjectState& p) {
         p.input.ED_H = p.input.ED_B = "500";
         p.input.ED_da = "25";
         p.input.series[kSeriesK].position = 10;
         LookupProfile(SeriesNames(kSeriesK)[10], p.input, p.steel);
         p.input.ED_Nx = "2000";
         p.input.ED_My = "100";
         p.input.ED_Mz = "50";
     }},
    {"a large section",
     [](ProjectState& p) {
         p.input.ED_H = "1200";
         p.input.ED_B = "900";
         p.input.ED_Nx = "9000";
     }},
    {"custom spacings",
     [](ProjectState& p) {
         p.spacing.customY = true;
         p.spacing.gapY[0] = 100;
         p.spacing.gapY[1] = 480;
     }},
    // Many bar edges for the compressed zone to pass, so many steps close together, and
    // deflection factors above 1.
    {"several bar rows, slender",
     [](ProjectState& p) {
         p.input.CB_n_row.remembered = 5;  // 7 rows
         p.input.CB_n_col.remembered = 3;  // 5 bars a row
         p.input.ED_da = "25";
         p.input.ED_L = "7000";
         p.input.ED_Nx = "5000";
     }},
    // The 10ДК1 profile with Ø28 bars: the second method finds no compressed zone over long
    // stretches of N, inside the curves and above them.
    {"a small profile, the zone not found over long stretches",
     [](ProjectState& p) {
         p.input.ComboBox_type_dvutavr = kSeriesDK;
         p.input.series[kSeriesDK].position = 0;
         LookupProfile(SeriesNames(kSeriesDK)[0], p.input, p.steel);
         p.input.ED_da = "28,0";
         p.input.ED_Nx = "4400";  // the zone is found at this force
     }},
};

struct FullVerdict {
    double kmax = 0;
    bool ensured = false;
    bool stopped = false;  // the check stopped on a fault
};

FullVerdict Full(CheckInputs in, double N, double My, double Mz) {
    in.loads = CheckLoads{N, My, Mz};
    in.described = nullptr;
    try {
        const CheckResult r = RunColumnCheck(in);
        return {r.kmax(), r.RunValid && r.ensured(), false};
    } catch (const std::exception&) {
        return {0, false, true};
    }
}

// The loads of a point of a curve: (N, M) of N–My, (N, M) of N–Mz, (My, Mz) of My–Mz.
using Plane = std::function<FullVerdict(double a, double b)>;

std::vector<std::pair<const PlaneDiagram*, Plane>> Planes(const CheckInputs& in,
                                                          const InteractionDiagrams& d) {
    const CheckLoads l = in.loads;
    return {{&d.nMy, [=](double N, double M) { return Full(in, N, M, l.Mz); }},
            {&d.nMz, [=](double N, double M) { return Full(in, N, l.My, M); }},
            {&d.myMz, [=](double My, double Mz) { return Full(in, l.Nx, My, Mz); }}};
}

TEST(FixedForceCheck, JudgesLikeTheWholeCheck) {
    std::mt19937 random(16);
    for (const DiagramProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        const ProjectState p = Project(c);
        const CheckInputs in = CheckInputsFrom(p);
        const double N_ult = Full(in, 1000, 0, 0).stopped ? 0 : RunColumnCheck(in).N_ult();
        ASSERT_GT(N_ult, 0);
        for (int i = 0; i < 40; ++i) {
            const double N = std::uniform_real_distribution<>(0.005, 0.6)(random) * N_ult;
            const auto f = FixedForceCheck::At(in, N);
            ASSERT_TRUE(f);
            std::uniform_real_distribution<> share(0, 1.5);
            const double My = share(random) * f->M_maxY(), Mz = share(random) * f->M_maxZ();
            const FullVerdict full = Full(in, N, My, Mz);
            const MomentVerdict v = f->Judge(My, Mz);
            EXPECT_EQ(v.ensured, full.ensured) << N << " " << My << " " << Mz;
            if (!full.stopped) {
                EXPECT_EQ(v.kmax, full.kmax);
            }
        }
    }
}

TEST(InteractionDiagrams, EnsuredLoadsAlongEachLineFormOneIntervalFromZero) {
    for (const DiagramProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        const ProjectState p = Project(c);
        const CheckInputs in = CheckInputsFrom(p);
        const double N_ult = RunColumnCheck(in).N_ult();
        for (const double share : {0.02, 0.15, 0.3}) {
            const double N = share * N_ult;
            const auto f = FixedForceCheck::At(in, N);
            ASSERT_TRUE(f);
            const double scale = 3 * std::max(f->M_maxY(), f->M_maxZ());
            for (const double angle : {0.0, 0.4, 1.2, 1.5707963267948966}) {
                bool failed = false;
                for (int k = 0; k <= 150; ++k) {
                    const double t = scale * k / 150;
                    const bool ensured =
                        Full(in, N, t * std::cos(angle), t * std::sin(angle)).ensured;
                    EXPECT_FALSE(failed && ensured) << "N " << N << " angle " << angle;
                    failed = failed || !ensured;
                }
            }
        }
    }
}

TEST(InteractionDiagrams, EveryVertexIsOnTheBoundaryOfTheFullCheck) {
    for (const DiagramProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        const ProjectState p = Project(c);
        const CheckInputs in = CheckInputsFrom(p);
        const InteractionDiagrams d = ComputeInteractionDiagrams(in);
        ASSERT_EQ(d.error, "");
        for (const auto& [curve, check] : Planes(in, d)) {
            ASSERT_EQ(curve->error, "");
            ASSERT_FALSE(curve->empty());
            const double small = 1e-6 * Largest(*curve);
            for (const auto& piece : curve->pieces)
                for (const DiagramPoint& v : piece) {
                    const bool radial = curve == &d.myMz;
                    const double a = radial ? 0.998 * v.a : v.a;
                    EXPECT_TRUE(check(a, 0.998 * v.b).ensured) << v.a << " " << v.b;
                    const double ao = radial ? 1.002 * v.a + small : v.a;
                    EXPECT_FALSE(check(ao, 1.002 * v.b + small).ensured) << v.a << " " << v.b;
                }
        }
    }
}

// Points of the N–M planes at least 1 % (of the curve's largest moment) inside a curve over
// 1 % of its N range either side are ensured by the whole check, those as far outside are not.
void ExpectForcePointsOnTheirSide(const CheckInputs& in, const InteractionDiagrams& d,
                                  std::mt19937& random) {
    std::uniform_real_distribution<> unit(0, 1);
    const auto planes = Planes(in, d);
    for (int k = 0; k < 2; ++k) {
        const PlaneDiagram& curve = *planes[k].first;
        const double top = curve.pieces.back().back().a;
        const double start = curve.pieces.front().front().a;
        const double peak = Largest(curve);
        for (int i = 0; i < 150; ++i) {
            const double N = start + unit(random) * 1.2 * top;
            const double M = unit(random) * 1.3 * peak;
            // The curve within 1 % of the N range either side.
            double lo = INFINITY, hi = -INFINITY;
            int covered = 0;
            for (int j = -10; j <= 10; ++j)
                if (const auto m = MomentAt(curve, N + 0.001 * j * top)) {
                    lo = std::min(lo, *m);
                    hi = std::max(hi, *m);
                    ++covered;
                }
            const bool ensured = planes[k].second(N, M).ensured;
            if (covered == 0) {
                EXPECT_FALSE(ensured) << "N " << N << " M " << M;
            } else if (covered == 21 && M < lo - 0.01 * peak) {
                EXPECT_TRUE(ensured) << "N " << N << " M " << M;
            } else if (covered == 21 && M > hi + 0.01 * peak) {
                EXPECT_FALSE(ensured) << "N " << N << " M " << M;
            }
        }
    }
}

TEST(InteractionDiagrams, PointsWellInsideAreEnsuredAndWellOutsideAreNot) {
    std::mt19937 random(1616);
    std::uniform_real_distribution<> unit(0, 1);
    for (const DiagramProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        const ProjectState p = Project(c);
        const CheckInputs in = CheckInputsFrom(p);
        const InteractionDiagrams d = ComputeInteractionDiagrams(in);
        const auto planes = Planes(in, d);
        ExpectForcePointsOnTheirSide(in, d, random);
        const double radius = LargestRadius(d.myMz);
        for (int i = 0; i < 150; ++i) {
            const double angle = unit(random) * 1.5707963267948966;
            const double r = unit(random) * 1.3 * radius;
            double lo = INFINITY, hi = 0;
            for (int j = -10; j <= 10; ++j) {
                const double at =
                    std::clamp(angle + 0.001 * j * 1.5707963267948966, 0.0, 1.5707963267948966);
                lo = std::min(lo, RadiusAt(d.myMz, at));
                hi = std::max(hi, RadiusAt(d.myMz, at));
            }
            const bool ensured = planes[2].second(r * std::cos(angle), r * std::sin(angle)).ensured;
            if (r < lo - 0.01 * radius) {
                EXPECT_TRUE(ensured) << angle << " " << r;
            } else if (r > hi + 0.01 * radius) {
                EXPECT_FALSE(ensured) << angle << " " << r;
            }
        }
    }
}

// The boundary along a line at one force, by plain bisection over the whole check's verdict.
double TrueBoundary(const std::function<bool(double)>& ensured, double scale) {
    if (!ensured(0)) return -1;
    double lo = 0, hi = scale;
    while (ensured(hi)) hi *= 2;
    for (int i = 0; i < 60; ++i) (ensured((lo + hi) / 2) ? lo : hi) = (lo + hi) / 2;
    return lo;
}

// Between two vertices of the N–M curves the straight line stays within 0.5 % of the
// curve's largest moment of the boundary, unless they are closer than 0.1 % of the N range.
void ExpectForceCurvesFollowTheBoundary(const CheckInputs& in, const InteractionDiagrams& d) {
    for (int k = 0; k < 2; ++k) {
        const PlaneDiagram& curve = k == 0 ? d.nMy : d.nMz;
        const double top = curve.pieces.back().back().a;
        const double peak = Largest(curve);
        EXPECT_LE(curve.pieces.front().front().a, 0.01 * top);
        for (const auto& piece : curve.pieces)
            for (size_t i = 0; i + 1 < piece.size(); ++i) {
                const DiagramPoint& a = piece[i];
                const DiagramPoint& b = piece[i + 1];
                if (b.a - a.a < 0.001 * top) continue;
                // Eighths, so that a step hidden near an end of a segment shows.
                for (const double u : {0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}) {
                    const double N = a.a + u * (b.a - a.a);
                    const auto f = FixedForceCheck::At(in, N);
                    ASSERT_TRUE(f);
                    const double held = curve.held;
                    const double M = TrueBoundary(
                        [&](double t) {
                            return (k == 0 ? f->Judge(t, held) : f->Judge(held, t)).ensured;
                        },
                        peak);
                    EXPECT_NEAR(M, a.b + u * (b.b - a.b), 0.005 * peak) << "N " << N;
                }
            }
    }
}

// The forces of the first round are where the curves' refinement starts from: with others, the
// steps, the jumps of the second method and the islands past the top are found all the same.
// (Some of these first rounds let a step down and back up between three forces pass for a
// straight stretch, or skipped an island of the curve between two forces outside it.) A first
// round that ends below the tops goes on above them.
TEST(InteractionDiagrams, FollowTheBoundaryWhereverTheFirstForcesFall) {
    std::mt19937 random(1617);
    const std::pair<int, double> rounds[] = {{5, 0.25}, {9, 0.5}, {12, 0.2}, {13, 1.0}};
    for (const auto& [first, range] : rounds) {
        SCOPED_TRACE(::testing::Message() << first << " first forces over " << range << " N_ult");
        DiagramAccuracy accuracy;
        accuracy.firstForces = first;
        accuracy.firstRange = range;
        for (const DiagramProject& c : kProjects) {
            SCOPED_TRACE(c.name);
            const CheckInputs in = CheckInputsFrom(Project(c));
            const InteractionDiagrams d = ComputeInteractionDiagrams(in, {}, accuracy);
            ExpectForceCurvesFollowTheBoundary(in, d);
            ExpectForcePointsOnTheirSide(in, d, random);
        }
    }
}

// Between two vertices the straight line stays within 0.5 % of the largest moment (or radius)
// of the boundary, unless the vertices are closer than 0.1 % of the N range (or of the quarter
// turn): there the line stands for a step.
TEST(InteractionDiagrams, StraightLinesFollowTheBoundaryOrBracketAStep) {
    for (const DiagramProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        const ProjectState p = Project(c);
        const CheckInputs in = CheckInputsFrom(p);
        const InteractionDiagrams d = ComputeInteractionDiagrams(in);
        ExpectForceCurvesFollowTheBoundary(in, d);
        const auto& points = d.myMz.pieces.front();
        const double radius = LargestRadius(d.myMz);
        const auto f = FixedForceCheck::At(in, in.loads.Nx);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const double a0 = std::atan2(points[i].b, points[i].a);
            const double a1 = std::atan2(points[i + 1].b, points[i + 1].a);
            if (a1 - a0 < 0.001 * 1.5707963267948966) continue;
            for (const double u : {0.25, 0.5, 0.75}) {
                const double angle = a0 + u * (a1 - a0);
                const double r = TrueBoundary(
                    [&](double t) {
                        return f->Judge(t * std::cos(angle), t * std::sin(angle)).ensured;
                    },
                    radius);
                EXPECT_NEAR(r, RadiusAt(d.myMz, angle), 0.005 * radius) << "angle " << angle;
            }
        }
    }
}

// Along N the curves leave gaps exactly where nothing is ensured: at forces spaced 0.1 % of the
// top apart, away from the ends of the pieces, a force on a piece is ensured with the varied
// moment zero and one off every piece is not. A stretch in which the compressed zone is found
// shows as a piece and one in which it is not found as a gap, unless it is narrower than the
// bracket (an island of a tooth of kmax may be): no two forces in a row disagree.
TEST(InteractionDiagrams, GapsLieWhereNoForceIsEnsured) {
    for (const DiagramProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        const CheckInputs in = CheckInputsFrom(Project(c));
        const InteractionDiagrams d = ComputeInteractionDiagrams(in);
        const double top = std::max(d.nMy.pieces.back().back().a, d.nMz.pieces.back().back().a);
        const double start =
            std::min(d.nMy.pieces.front().front().a, d.nMz.pieces.front().front().a);
        bool disagreed[2] = {false, false};
        for (double N = start; N < 1.2 * top; N += 0.001 * top) {
            const auto f = FixedForceCheck::At(in, N);
            ASSERT_TRUE(f);
            for (int k = 0; k < 2; ++k) {
                const PlaneDiagram& curve = k == 0 ? d.nMy : d.nMz;
                bool onPiece = false, nearEnd = false;
                for (const auto& piece : curve.pieces) {
                    onPiece = onPiece || (piece.front().a <= N && N <= piece.back().a);
                    for (const double end : {piece.front().a, piece.back().a})
                        nearEnd = nearEnd || std::fabs(N - end) < 0.002 * top;
                }
                const MomentVerdict v = k == 0 ? f->Judge(0, curve.held) : f->Judge(curve.held, 0);
                const bool disagrees = !nearEnd && v.ensured != onPiece;
                EXPECT_FALSE(disagrees && disagreed[k])
                    << (k == 0 ? "N–My" : "N–Mz") << " N " << N << " ensured " << v.ensured;
                disagreed[k] = disagrees;
            }
        }
    }
}

// A stretch of N over which the compressed zone is not found is told from a few forces in it:
// the default project has three, two of them inside its curves (990 checks when every bracket of
// them was tried).
TEST(InteractionDiagrams, StretchesWithoutTheZoneTakeAFewChecks) {
    const InteractionDiagrams d =
        ComputeInteractionDiagrams(CheckInputsFrom(testing::DefaultProject()));
    EXPECT_LE(d.forceChecks, 150);
}

// On one thread the first forces run one after another, expecting the heights the forces
// before them found; the curves are the same to the last bit as on two.
TEST(InteractionDiagrams, OneThreadDrawsTheSameCurvesAsTwo) {
    for (const DiagramProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        const CheckInputs in = CheckInputsFrom(Project(c));
        const InteractionDiagrams one = ComputeInteractionDiagrams(in, DiagramControl{{}, 1});
        const InteractionDiagrams two = ComputeInteractionDiagrams(in, DiagramControl{{}, 2});
        EXPECT_EQ(one.forceChecks, two.forceChecks);
        const PlaneDiagram* curves[2][3] = {{&one.nMy, &one.nMz, &one.myMz},
                                            {&two.nMy, &two.nMz, &two.myMz}};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(curves[0][k]->pieces.size(), curves[1][k]->pieces.size());
            for (size_t p = 0; p < curves[0][k]->pieces.size(); ++p) {
                const auto &a = curves[0][k]->pieces[p], &b = curves[1][k]->pieces[p];
                ASSERT_EQ(a.size(), b.size());
                for (size_t i = 0; i < a.size(); ++i) {
                    EXPECT_EQ(a[i].a, b[i].a);
                    EXPECT_EQ(a[i].b, b[i].b);
                }
            }
        }
    }
}

TEST(InteractionDiagrams, TheDesignPointLiesWhereItsVerdictSays) {
    for (const DiagramProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        const ProjectState p = Project(c);
        const CheckInputs in = CheckInputsFrom(p);
        const CheckResult r = RunColumnCheck(in);
        const InteractionDiagrams d = ComputeInteractionDiagrams(in);
        const double peak = Largest(d.nMy);
        const std::optional<double> boundary = MomentAt(d.nMy, in.loads.Nx);
        const bool inside = boundary && in.loads.My < *boundary;
        if (!boundary || std::fabs(in.loads.My - *boundary) > 0.01 * peak) {
            EXPECT_EQ(inside, r.RunValid && r.ensured());
        }
    }
}

TEST(InteractionDiagrams, SayWhyNoneCanBeMade) {
    ProjectState p = testing::DefaultProject();
    p.input.ED_gamma_bi = "0";
    p.Recompute();
    EXPECT_EQ(ComputeInteractionDiagrams(CheckInputsFrom(p)).error,
              RunCheckMessage(RunCheck::kConcreteFactor));

    CheckInputs zero = CheckInputsFrom(testing::DefaultProject());
    zero.loads.Nx = 0;
    const InteractionDiagrams d = ComputeInteractionDiagrams(zero);
    EXPECT_FALSE(d.nMy.empty());
    EXPECT_TRUE(d.myMz.empty());
    EXPECT_NE(d.myMz.error, "");
}

TEST(InteractionDiagrams, AStopRequestEndsTheWorkAsCancelled) {
    std::stop_source stop;
    stop.request_stop();
    const InteractionDiagrams d = ComputeInteractionDiagrams(
        CheckInputsFrom(testing::DefaultProject()), DiagramControl{stop.get_token(), 2});
    EXPECT_TRUE(d.cancelled);
    EXPECT_TRUE(d.nMy.empty());
}

}  // namespace
}  // namespace vertan
