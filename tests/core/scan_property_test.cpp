// Both axis passes with the fast scans against the straightforward ones, bit for bit in every
// value and every report line, on random projects and loads drawn from a fixed seed: sections
// of 200 to 2000 mm, every series of profiles, uniform and user-set gaps, loads that put the
// neutral line through a bar, beyond the far face, or exactly on a force the scan meets.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/axis_pass.h"
#include "calc/axis_scan.h"
#include "model/catalogue.h"
#include "scan_comparison.h"

namespace vertan {
namespace {

constexpr int kCases = 400;

// The texts a case is typed with, kept alive for the LayoutCase that points at them.
struct RandomProject {
    std::string H, B, da, description;
    LayoutCase layout{};
};

class CaseDrawer {
  public:
    explicit CaseDrawer(std::uint64_t seed) : random_(seed) {}

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    double Real(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random_);
    }
    bool Chance(double p) { return Real(0, 1) < p; }

    RandomProject Project() {
        static const char* const kDiameters[] = {"10", "12", "16", "20", "25", "28", "32", "40"};
        RandomProject r;
        r.H = std::to_string(Size()) + (Chance(0.3) ? ",5" : "");
        r.B = std::to_string(Size());
        r.da = kDiameters[Int(0, 7)];
        LayoutCase& c = r.layout;
        c.name = "random";
        c.edgesOnly = Chance(0.5);
        // More bars only around the edges, so the straightforward scans stay affordable.
        const int most = c.edgesOnly ? 8 : 5;
        c.rows = Int(2, most);
        c.cols = Int(2, most);
        c.binding = Int(0, 1);
        c.series = Int(0, kSeriesCount - 1);
        c.profile = Int(0, static_cast<int>(SeriesNames(c.series).size()) - 1);
        if (Chance(0.3)) {
            for (int k = 0; k + 1 < c.cols; ++k) c.gapsY.push_back(Gap());
            for (int k = 0; k + 1 < c.rows; ++k) c.gapsZ.push_back(Gap());
        }
        c.xi_R = Real(0.05, 0.9);
        std::ostringstream d;
        d << "H=" << r.H << " B=" << r.B << " da=" << r.da << " rows=" << c.rows
          << " cols=" << c.cols << " edgesOnly=" << c.edgesOnly << " series=" << c.series
          << " profile=" << c.profile << " custom gaps=" << !c.gapsY.empty() << " xi_R=" << c.xi_R;
        r.description = d.str();
        return r;
    }

    // A load about Y of one of the kinds the scans must get exactly right.
    double AxialForce(const AxisSection& a, std::string& kind) {
        const double whole = ZoneAt(a, a.D + a.da + 1).N_int;  // every bar and plate compressed
        if (!(whole > 0)) {
            kind = "a section that carries nothing";
            return 1e6;
        }
        double Nx = 0;
        switch (Int(0, 3)) {
            case 0:
                kind = "a share of the whole section";
                Nx = Real(0.02, 1) * whole;
                break;
            case 1:
                kind = "more than the whole section: x beyond the far face";
                Nx = Real(1, 1.5) * whole;
                break;
            case 2:
                kind = "the force at a scan depth";
                Nx = ForceAtStep(a, Int(0, static_cast<int>(a.D / 0.01)));
                break;
            default:
                kind = "the force with the neutral line through a bar";
                Nx = ForceAtStep(
                    a, static_cast<int>(a.barDepths[Int(0, a.barDepths.size() - 1)] / 0.01));
                break;
        }
        switch (Int(0, 3)) {  // right on such a force, or one unit in the last place off it
            case 0:
                kind += ", less an ulp";
                return std::nextafter(Nx, 0.0);
            case 1:
                kind += ", plus an ulp";
                return std::nextafter(Nx, 2 * Nx);
            default:
                return Nx;
        }
    }

  private:
    // 200 to 2000 mm, as many sections below 630 mm as above: the straightforward scans' cost
    // grows with the depth.
    int Size() { return static_cast<int>(std::round(200 * std::pow(10.0, Real(0, 1)))); }

    double Gap() {
        switch (Int(0, 5)) {
            case 0:
                return 0;
            case 1:
                return -Real(0, 60);
            default:
                return std::round(Real(20, 400));
        }
    }

    static double ForceAtStep(const AxisSection& a, int steps) {
        double t = 0;
        for (int k = 0; k < steps; ++k) t += 0.01;
        return ZoneAt(a, t).N_int;
    }

    std::mt19937_64 random_;
};

TEST(FastScansOnRandomProjects, GiveTheStraightforwardPassesBitForBit) {
    CaseDrawer draw(20261215);
    CaseDrawer hints(20261216);  // apart, so the projects drawn stay those drawn before
    for (int n = 0; n < kCases && !::testing::Test::HasFailure(); ++n) {
        const RandomProject r = draw.Project();
        LayoutCase c = r.layout;
        c.H = r.H.c_str();
        c.B = r.B.c_str();
        c.da = r.da.c_str();
        ProjectState p = BuildProject(c);
        if (p.layout.ns == 0) continue;
        std::string materials = "the program's materials";
        if (draw.Chance(0.1)) {
            // Materials under which the internal force need not grow with depth.
            materials = "Rsc below Rb";
            p.materials.Rsc = p.materials.Rb * draw.Real(0, 1);
        }
        PassInputs s = PassInputsOf(p, c);
        std::string load;
        s.Nx = draw.AxialForce(MakeAxisSection(s.in, Axis::Y), load);
        SCOPED_TRACE(::testing::Message() << "case " << n << ": " << r.description << ", "
                                          << materials << ", Nx = " << s.Nx << " (" << load << ")");
        for (Axis axis : {Axis::Y, Axis::Z}) {
            SCOPED_TRACE(axis == Axis::Y ? "about Y" : "about Z");
            const PassOutcome reference = RunPass(s, axis, ScanMethod::kReference);
            ExpectSamePass(RunPass(s, axis, ScanMethod::kFast), reference);
            // As the diagrams tell it: a height a little off the one kept, or anywhere.
            const double near = hints.Chance(0.5)
                                    ? reference.result.x + hints.Real(-2, 2)
                                    : hints.Real(0, 1.2 * MakeAxisSection(s.in, axis).D);
            PassInputs told = s;
            (axis == Axis::Y ? told.in.expectedHeightY : told.in.expectedHeightZ) = near;
            SCOPED_TRACE(::testing::Message() << "expected near " << near);
            ExpectSamePass(RunPass(told, axis, ScanMethod::kFast), reference);
        }
    }
}

}  // namespace
}  // namespace vertan
