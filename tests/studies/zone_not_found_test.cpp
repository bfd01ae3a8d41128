// Where the second method does not find the compressed zone, told from the ends of a stretch:
// the bound on the obtained height's rate holds at every accepted height, and wherever a
// stretch is told to be without the zone, every force checked in it is.
#include "studies/zone_not_found.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "calc/axis_pass.h"
#include "calc/column_check.h"
#include "calc/eccentricities.h"
#include "model/catalogue.h"
#include "project_fixture.h"

namespace vertan {
namespace {

struct ZoneProject {
    const char* name;
    std::function<void(ProjectState&)> change;
};

// Projects over whose forces the zone is not found in long stretches (the 10ДК1 profile with
// Ø28 bars, the default project) or in many short ones (several bar rows).
const ZoneProject kProjects[] = {
    {"the default project", [](ProjectState&) {}},
    {"a small profile",
     [](ProjectState& p) {
         p.input.ComboBox_type_dvutavr = kSeriesDK;
         p.input.series[kSeriesDK].position = 0;
         LookupProfile(SeriesNames(kSeriesDK)[0], p.input, p.steel);
         p.input.ED_da = "28,0";
     }},
    {"several bar rows",
     [](ProjectState& p) {
         p.input.CB_n_row.remembered = 5;
         p.input.CB_n_col.remembered = 3;
         p.input.ED_da = "25";
     }},
};

CheckInputs InputsOf(const ZoneProject& c) {
    ProjectState p = testing::DefaultProject();
    c.change(p);
    p.Recompute();
    UpdateSectionAndPicture(p, nullptr);
    return CheckInputsFrom(p);
}

double LimitingHeight(const CheckInputs& in) {
    StageOutput silent(nullptr, nullptr);
    return ComputeLimitingHeight(silent, in.materials).xi_R;
}

TEST(ZoneNotFound, TheObtainedHeightRisesWithNNoFasterThanTheBound) {
    for (const ZoneProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        const CheckInputs in = InputsOf(c);
        const double xi_R = LimitingHeight(in);
        for (const Axis axis : {Axis::Y, Axis::Z}) {
            const AxisSection a = MakeAxisSection(in, axis);
            const double bound = ObtainedHeightRateBound(a, xi_R);
            ASSERT_GT(bound, 0);
            double steepest = 0;
            for (double xi = 0; xi <= a.D; xi += 0.37) {
                const Zoning z = ZoneAt(a, xi);
                const double h0 = a.D - z.at;
                const double rate =
                    (ObtainedHeight(a, z, h0, 2e6, xi_R) - ObtainedHeight(a, z, h0, 1e6, xi_R)) /
                    1e6;
                EXPECT_GE(rate, 0) << xi;
                EXPECT_LE(rate, bound) << xi;
                steepest = std::max(steepest, rate);
            }
            // a bound that tells something: within twice the steepest rate
            EXPECT_GT(steepest, bound / 2);
        }
    }
}

struct Force {
    double N;
    PassHeight pass[2];
};

TEST(ZoneNotFound, EveryForceOfAStretchToldWithoutTheZoneIsWithoutIt) {
    for (const ZoneProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        const CheckInputs in = InputsOf(c);
        const double xi_R = LimitingHeight(in);
        const double rate[2] = {ObtainedHeightRateBound(MakeAxisSection(in, Axis::Y), xi_R),
                                ObtainedHeightRateBound(MakeAxisSection(in, Axis::Z), xi_R)};
        std::vector<Force> forces;
        for (double N = 100e3; N <= 12000e3; N += 4e3) {
            const auto f = FixedForceCheck::At(in, N);
            ASSERT_TRUE(f);
            forces.push_back({N, {f->heightY(), f->heightZ()}});
        }
        int stretches = 0, reaches = 0;
        for (int axis = 0; axis < 2; ++axis)
            for (size_t i = 0; i < forces.size(); ++i)
                for (size_t j = 0; j < forces.size(); ++j) {
                    // told from force i: the forces from it to j, j among them
                    const PassHeight &hi = forces[i].pass[axis], &hj = forces[j].pass[axis];
                    const double width = std::fabs(forces[j].N - forces[i].N);
                    const bool throughout =
                        i < j && ZoneNotFound(hj) && NotFoundThroughout(hi, hj, width, rate[axis]);
                    const bool reached = i != j && width < NotFoundReach(hi, hj, rate[axis]);
                    if (!throughout && !reached) continue;
                    stretches += throughout ? 1 : 0;
                    reaches += reached ? 1 : 0;
                    for (size_t k = std::min(i, j) + 1; k < std::max(i, j); ++k)
                        EXPECT_TRUE(ZoneNotFound(forces[k].pass[axis]))
                            << "axis " << axis << " from " << forces[i].N << " to " << forces[j].N
                            << ": found at " << forces[k].N;
                    EXPECT_TRUE(!reached || ZoneNotFound(hj)) << forces[j].N;
                }
        EXPECT_GT(stretches, 0);
        EXPECT_GT(reaches, 0);
    }
}

}  // namespace
}  // namespace vertan
