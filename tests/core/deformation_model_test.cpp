// The deformation model: facts of the closed form it must reproduce, properties it must keep,
// and the strain limits its planes must touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/deformation_check.h"
#include "calc/deformation_search.h"
#include "project_fixture.h"

namespace vertan {
namespace {

// A 600 × 400 section with its diagrams set by hand: B30-like concrete, short-term strains;
// materials whose yield strains lie below eb0, so uniform shortening puts each at its plateau.
DeformationSection PlainSection() {
    DeformationSection s;
    s.H = 600;
    s.B = 400;
    s.concrete = {17.0, 0.0015, 0.002, 0.0035};
    s.barSteel = {200000, 350, 350};
    s.profileSteel = {206000, 300, 300};
    return s;
}

DeformationSection WithSteel() {
    DeformationSection s = PlainSection();
    // A centred I-beam 300 high, 200 wide, 15 flanges, 10 web; eight bars of 25 mm.
    s.plates = {{-5, 5, -135, 135}, {-100, 100, -150, -135}, {-100, 100, 135, 150}};
    s.Fs = 0.78539815 * 25 * 25;
    for (const double y : {-150.0, 0.0, 150.0}) {
        s.bars.push_back({y, -250});
        s.bars.push_back({y, 250});
    }
    s.bars.push_back({-150, 0});
    s.bars.push_back({150, 0});
    return s;
}

double Relative(double a, double b) {
    return std::fabs(a - b) / std::fabs(b);
}

TEST(DeformationModel, PureCompressionCarriesEveryMaterialAtItsPlateau) {
    const DeformationSection s = WithSteel();
    const double Ab = s.B * s.H - s.PlateArea() - s.BarArea();
    const double expected =
        s.concrete.Rb * Ab + s.barSteel.Rc * s.BarArea() + s.profileSteel.Rc * s.PlateArea();
    const double N = 1e6;
    const LoadFactor f = UltimateLoadFactor(s, {N, 0, 0});
    EXPECT_LT(Relative(f.lambda * N, expected), 1e-12);
}

TEST(DeformationModel, PureTensionCarriesTheSteelAtItsPlateau) {
    const DeformationSection s = WithSteel();
    const double expected = s.barSteel.Rt * s.BarArea() + s.profileSteel.Rt * s.PlateArea();
    const LoadFactor f = UltimateLoadFactor(s, {-1e6, 0, 0});
    EXPECT_LT(Relative(f.lambda * 1e6, expected), 1e-12);
}

// Plain concrete, eccentric compression about Y: the plane turns about eb2 at the top face;
// with the compressed depth x the closed form of the two-linear diagram gives
// N = Rb·B·x·(1 − e1/(2·eb2)) and the moment about the centre from the centroid of the block.
TEST(DeformationModel, PlainConcreteInBendingMatchesTheClosedForm) {
    const DeformationSection s = PlainSection();
    const ConcreteDiagram& c = s.concrete;
    for (const double x : {100.0, 250.0, 450.0}) {
        SCOPED_TRACE(x);
        const double a = c.eb1red / c.eb2;  // part of x on the rising branch
        const double N = c.Rb * s.B * x * (1 - a / 2);
        // Resultant's depth from the top face: plateau over (1 − a)·x, triangle over a·x.
        const double plateau = c.Rb * s.B * x * (1 - a), triangle = c.Rb * s.B * x * a / 2;
        const double depth = (plateau * x * (1 - a) / 2 + triangle * (x * (1 - a) + a * x / 3)) / N;
        const double M = N * (s.H / 2 - depth);
        const LoadFactor f = UltimateLoadFactor(s, {N / 2, M / 2, 0});
        EXPECT_LT(Relative(f.lambda, 2), 1e-6);
    }
}

TEST(DeformationModel, SwappingTheMomentsOfASquareSymmetricSectionKeepsLambda) {
    DeformationSection s = WithSteel();
    s.H = s.B = 500;
    s.plates = {{-5, 5, -135, 135}, {-135, 135, -150, -135}, {-135, 135, 135, 150}};
    // A symmetric layout under the swap y ↔ z needs a symmetric steel too: drop the I-beam.
    s.plates.clear();
    s.bars.clear();
    for (const double y : {-200.0, 0.0, 200.0})
        for (const double z : {-200.0, 0.0, 200.0})
            if (y != 0 || z != 0) s.bars.push_back({y, z});
    const double a = UltimateLoadFactor(s, {2e6, 150e6, 60e6}).lambda;
    const double b = UltimateLoadFactor(s, {2e6, 60e6, 150e6}).lambda;
    EXPECT_LT(Relative(a, b), 1e-9);
}

TEST(DeformationModel, LambdaScalesWithRbWhereConcreteGoverns) {
    DeformationSection s = PlainSection();
    const double a = UltimateLoadFactor(s, {1e6, 60e6, 20e6}).lambda;
    s.concrete.Rb *= 1.5;
    const double b = UltimateLoadFactor(s, {1e6, 60e6, 20e6}).lambda;
    EXPECT_LT(Relative(b, 1.5 * a), 1e-9);
}

TEST(DeformationModel, MoreBarsNeverLowerLambda) {
    const SectionForces loads[] = {{3e6, 200e6, 80e6}, {1e6, 300e6, 10e6}, {-5e5, 50e6, 50e6}};
    for (const SectionForces& f : loads) {
        DeformationSection s = WithSteel();
        const double before = UltimateLoadFactor(s, f).lambda;
        s.bars.push_back({0, -250 + 60});
        s.bars.push_back({-60, 250});
        const double after = UltimateLoadFactor(s, f).lambda;
        EXPECT_GE(after, before * (1 - 1e-9)) << f.N;
    }
}

TEST(DeformationModel, TheLimitPlaneTouchesALimitAndCarriesTheMultipliedForces) {
    const SectionForces loads[] = {
        {3e6, 200e6, 80e6}, {1e6, 300e6, 10e6}, {-5e5, 50e6, 50e6}, {6e6, 20e6, 30e6}};
    const DeformationSection s = WithSteel();
    for (const SectionForces& f : loads) {
        SCOPED_TRACE(f.N);
        const LoadFactor r = UltimateLoadFactor(s, f);
        ASSERT_GT(r.lambda, 0);
        EXPECT_NEAR(StrainsOf(s, r.plane).Utilisation(), 1, 1e-6);
        const SectionForces q = Resultant(s, r.plane);
        EXPECT_LT(Relative(q.N, r.lambda * f.N), 1e-6);
        EXPECT_LT(Relative(q.My, r.lambda * f.My), 1e-6);
        EXPECT_LT(Relative(q.Mz, r.lambda * f.Mz), 1e-6);
    }
}

// Bars along one face only: uniform shortening then carries its load with a moment of its own,
// so the forces of small eccentricity towards that face meet the ultimate surface on chains that
// start above them, and those of no moment at all off the axis of N. Every ray is found on the
// surface, and λ is largest at the eccentricity of uniform shortening.
TEST(DeformationModel, AnUnsymmetricSectionFindsEveryRayOnItsSurface) {
    DeformationSection s = PlainSection();
    s.Fs = 0.78539815 * 40 * 40;
    for (const double y : {-150.0, -50.0, 50.0, 150.0}) s.bars.push_back({y, -250});
    const SectionForces squash = Resultant(s, {s.concrete.eb0, 0, 0});
    const double e0 = squash.My / squash.N;  // about 73 mm towards the bars
    double last = 0;
    for (const double e : {-40.0, 0.0, 10.0, 40.0, e0}) {
        SCOPED_TRACE(e);
        const SectionForces f{1e6, 1e6 * e, 1e6 * 5};
        const LoadFactor r = UltimateLoadFactor(s, f);
        EXPECT_NEAR(StrainsOf(s, r.plane).Utilisation(), 1, 1e-6);
        const SectionForces q = Resultant(s, r.plane);
        EXPECT_LT(std::fabs(q.N - r.lambda * f.N) / q.N, 1e-7);
        EXPECT_LT(std::fabs(q.My - r.lambda * f.My) / q.N / 250, 1e-7);
        EXPECT_LT(std::fabs(q.Mz - r.lambda * f.Mz) / q.N / 250, 1e-7);
        EXPECT_GT(r.lambda, last);
        last = r.lambda;
    }
    EXPECT_LT(last, squash.N / 1e6);
    const LoadFactor axial = UltimateLoadFactor(s, {1e6, 0, 0});
    EXPECT_LT(axial.lambda, squash.N / 1e6);
    EXPECT_NEAR(Resultant(s, axial.plane).My / Resultant(s, axial.plane).N, 0, 1e-4);
}

// The closed-form resultants against a midpoint sum over 600 × 600 fibres of the rectangle and
// of each plate, on planes that cut every band of the diagrams obliquely.
TEST(DeformationModel, TheResultantsAgreeWithAFineFibreSum) {
    const DeformationSection s = WithSteel();
    const auto concrete = [&](double e) {
        const ConcreteDiagram& c = s.concrete;
        return e <= 0 ? 0 : e < c.eb1red ? c.Rb * e / c.eb1red : c.Rb;
    };
    const auto steel = [](const SteelDiagram& d, double e) {
        return std::clamp(d.E * e, -d.Rt, d.Rc);
    };
    const StrainPlane planes[] = {
        {0.001, -8e-6, 3e-6}, {-0.002, 2e-5, -1.5e-5}, {0.0025, 1e-6, 2e-6}};
    for (const StrainPlane& p : planes) {
        SCOPED_TRACE(p.e0);
        double N = 0, My = 0, Mz = 0;
        const auto add = [&](const SectionRect& r, auto stress) {
            constexpr int n = 600;
            const double dy = (r.y1 - r.y0) / n, dz = (r.z1 - r.z0) / n;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    const double y = r.y0 + (i + 0.5) * dy, z = r.z0 + (j + 0.5) * dz;
                    const double f = stress(p.At(y, z)) * dy * dz;
                    N += f;
                    My -= f * z;
                    Mz -= f * y;
                }
        };
        add({-s.B / 2, s.B / 2, -s.H / 2, s.H / 2}, concrete);
        for (const SectionRect& r : s.plates) {
            add(r, [&](double e) { return steel(s.profileSteel, e) - concrete(e); });
        }
        for (const SectionPoint& b : s.bars) {
            const double e = p.At(b.y, b.z);
            const double f = (steel(s.barSteel, e) - concrete(e)) * s.Fs;
            N += f;
            My -= f * b.z;
            Mz -= f * b.y;
        }
        const SectionForces exact = Resultant(s, p);
        const double scale = std::fabs(exact.N) + (std::fabs(exact.My) + std::fabs(exact.Mz)) / 250;
        EXPECT_LT(std::fabs(exact.N - N) / scale, 1e-4);
        EXPECT_LT(std::fabs(exact.My - My) / 250 / scale, 1e-4);
        EXPECT_LT(std::fabs(exact.Mz - Mz) / 250 / scale, 1e-4);
    }
}

// Over a grid of forces on the default project's section, from tension to near the squash
// load, under either moment alone and both: every search closes, and its plane touches a limit
// and carries the multiplied forces.
TEST(DeformationModel, EveryLimitPlaneOfAGridOfForcesTouchesALimitAndCarriesThem) {
    ProjectState p = testing::DefaultProject();
    const DeformationSection s = DeformationSectionFrom(CheckInputsFrom(p));
    for (const double N : {-4e6, -1e6, 0.0, 3e6, 10e6, 18e6})
        for (const double My : {0.0, 100e6, 900e6})
            for (const double Mz : {0.0, 40e6, 700e6}) {
                if (My == 0 && Mz == 0) continue;
                SCOPED_TRACE(::testing::Message() << N << " " << My << " " << Mz);
                const SectionForces f{N, My, Mz};
                const LoadFactor r = UltimateLoadFactor(s, f);
                ASSERT_GT(r.lambda, 0);
                EXPECT_NEAR(StrainsOf(s, r.plane).Utilisation(), 1, 1e-6);
                const SectionForces q = Resultant(s, r.plane);
                const double scale = std::fabs(r.lambda) * (std::fabs(N) + (My + Mz) / 350);
                EXPECT_LT(std::fabs(q.N - r.lambda * N) / scale, 1e-7);
                EXPECT_LT(std::fabs(q.My - r.lambda * My) / 350 / scale, 1e-7);
                EXPECT_LT(std::fabs(q.Mz - r.lambda * Mz) / 350 / scale, 1e-7);
            }
}

// An independent computation of the same model gives about 0,45 for the default project.
TEST(DeformationModel, DefaultProjectIsFarFromItsLimitAndItsDesignPlaneCarriesTheForces) {
    ProjectState p = testing::DefaultProject();

    const DeformationCheck r = RunDeformationCheck(CheckInputsFrom(p));
    EXPECT_FALSE(r.stabilityLost);
    EXPECT_NEAR(r.k(), 0.45, 0.005);
    EXPECT_TRUE(r.ensured());
    EXPECT_EQ(DeformationFactorText(r, ','), "0,450");
    ASSERT_TRUE(r.designPlaneFound);
    EXPECT_LT(r.atDesign.concreteStrain, r.atDesign.concreteLimit);
    EXPECT_LT(r.atDesign.tensionStrain, kSteelStrainLimit);
    EXPECT_NEAR(std::max(r.atLimit.concreteStrain / r.atLimit.concreteLimit,
                         r.atLimit.tensionStrain / kSteelStrainLimit),
                1, 1e-6);
}

TEST(DeformationModel, ThePlaneAtTheDesignForcesCarriesThem) {
    const DeformationSection s = WithSteel();
    const SectionForces f{2e6, 150e6, 60e6};
    const LoadFactor u = UltimateLoadFactor(s, f);
    ASSERT_GT(u.lambda, 1);
    StrainPlane plane;
    ASSERT_TRUE(EquilibriumPlane(
        s, f, {u.plane.e0 / u.lambda, u.plane.ky / u.lambda, u.plane.kz / u.lambda}, plane));
    const SectionForces q = Resultant(s, plane);
    EXPECT_LT(Relative(q.N, f.N), 1e-9);
    EXPECT_LT(Relative(q.My, f.My), 1e-9);
    EXPECT_LT(Relative(q.Mz, f.Mz), 1e-9);
    EXPECT_LT(StrainsOf(s, plane).Utilisation(), 1);
}

// A column far longer than its section: above the critical force the deflection factor turns
// negative, and the model gives no factor, whatever the section carries.
TEST(DeformationModel, ALostStabilityIsNotEnsured) {
    ProjectState p = testing::DefaultProject();
    p.input.ED_L = "40000";
    UpdateSectionAndPicture(p, nullptr);
    const DeformationCheck r = RunDeformationCheck(CheckInputsFrom(p));
    EXPECT_TRUE(r.stabilityLost);
    EXPECT_FALSE(r.ensured());
    EXPECT_EQ(DeformationFactorText(r, ','), "—");
}

TEST(DeformationModel, DiagramStrainsFollowTheDurationAndTheHumidity) {
    struct Case {
        LoadDuration duration;
        ListPosition humidity;
        double eb0, eb1red;
    };
    const Case cases[] = {{LoadDuration::kShortTerm, 0, 0.002, 0.0015},
                          {LoadDuration::kUnstated, 2, 0.002, 0.0015},
                          {LoadDuration::kLongTerm, 0, 0.0030, 0.0024},
                          {LoadDuration::kLongTerm, 1, 0.0034, 0.0028},
                          {LoadDuration::kLongTerm, 2, 0.0040, 0.0034}};
    for (const Case& c : cases) {
        double eb0 = 0, eb1red = 0;
        ASSERT_TRUE(ConcreteDiagramStrains(c.duration, c.humidity, eb0, eb1red));
        EXPECT_EQ(eb0, c.eb0);
        EXPECT_EQ(eb1red, c.eb1red);
    }
    double eb0, eb1red;
    EXPECT_FALSE(ConcreteDiagramStrains(LoadDuration::kLongTerm, 3, eb0, eb1red));
}

TEST(DeformationModel, ASectionThatCannotCarryTensionGivesNoFactorForIt) {
    const LoadFactor f = UltimateLoadFactor(PlainSection(), {-1e5, 10e6, 0});
    EXPECT_EQ(f.lambda, 0);
}

}  // namespace
}  // namespace vertan
