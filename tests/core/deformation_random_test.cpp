// The deformation model over sections and forces drawn at random (a fixed seed): section sizes
// and strengths, I-beams or none, bars on a grid of rows and columns at random places (the
// unsymmetric layouts custom gaps give), forces from tension to beyond uniform shortening with
// moments both ways. Every search closes, and its plane touches a limit and carries λ times the
// forces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/deformation_search.h"

namespace vertan {
namespace {

class Draws {
  public:
    double Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) * (1.0 / 9007199254740992.0);
    }

  private:
    std::uint64_t state_ = 12345;
};

DeformationSection RandomSection(Draws& d) {
    DeformationSection s;
    s.H = 300 + 1500 * d.Next();
    s.B = 300 + 1500 * d.Next();
    s.concrete = d.Next() < 0.5 ? ConcreteDiagram{10 + 30 * d.Next(), 0.0015, 0.002, 0.0035}
                                : ConcreteDiagram{10 + 30 * d.Next(), 0.0028, 0.0034, 0.0048};
    s.barSteel = {200000, 200 + 500 * d.Next(), 200 + 300 * d.Next()};
    const double Ry = 200 + 250 * d.Next();
    s.profileSteel = {206000, Ry, Ry};
    const double h = (0.3 + 0.4 * d.Next()) * s.H, b = (0.3 + 0.4 * d.Next()) * s.B;
    const double t = 10 + 20 * d.Next(), w = 8 + 10 * d.Next();
    if (d.Next() < 0.9)
        s.plates = {{-w / 2, w / 2, -h / 2 + t, h / 2 - t},
                    {-b / 2, b / 2, -h / 2, -h / 2 + t},
                    {-b / 2, b / 2, h / 2 - t, h / 2}};
    s.Fs = 0.78539815 * 25 * 25;
    const int rows = 2 + static_cast<int>(4 * d.Next()),
              columns = 2 + static_cast<int>(4 * d.Next());
    std::vector<double> ys, zs;
    for (int i = 0; i < columns; ++i) ys.push_back((d.Next() - 0.5) * (s.B - 100));
    for (int i = 0; i < rows; ++i) zs.push_back((d.Next() - 0.5) * (s.H - 100));
    for (const double y : ys)
        for (const double z : zs) s.bars.push_back({y, z});
    return s;
}

TEST(DeformationRandom, EverySearchClosesOnAPlaneThatTouchesALimitAndCarriesTheForces) {
    Draws d;
    for (int k = 0; k < 3000; ++k) {
        SCOPED_TRACE(k);
        const DeformationSection s = RandomSection(d);
        const double squash = Resultant(s, {s.concrete.eb0, 0, 0}).N;
        const SectionForces f{(d.Next() * 1.3 - 0.25) * squash,
                              (d.Next() - 0.3) * squash * s.H * 0.3,
                              (d.Next() - 0.3) * squash * s.B * 0.3};
        const LoadFactor r = UltimateLoadFactor(s, f);
        if (s.plates.empty() && r.lambda == 0) continue;  // bars alone may carry no such force
        ASSERT_GT(r.lambda, 0);
        EXPECT_NEAR(StrainsOf(s, r.plane).Utilisation(), 1, 1e-6);
        const SectionForces q = Resultant(s, r.plane);
        const double len = (s.H + s.B) / 4;
        const double scale =
            r.lambda * (std::fabs(f.N) + (std::fabs(f.My) + std::fabs(f.Mz)) / len);
        const double misfit =
            std::fabs(q.N - r.lambda * f.N) +
            (std::fabs(q.My - r.lambda * f.My) + std::fabs(q.Mz - r.lambda * f.Mz)) / len;
        EXPECT_LT(misfit / scale, 1e-7);
    }
}

}  // namespace
}  // namespace vertan
