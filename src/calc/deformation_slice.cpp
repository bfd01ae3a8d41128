#include "calc/deformation_slice.h"

#include <algorithm>
#include <cmath>

#include "calc/deformation_chain.h"
#include "util/root_finding.h"

namespace vertan {

bool UltimateSlice::At(double phi, SectionForces& forces) {
    const ChainDirection d = ChainDirectionAt(s_, phi);
    const double end = ChainEnd(d);
    // The force is met to a part in 1e12 of what the concrete alone carries.
    const double tolerance = 1e-12 * s_.concrete.Rb * s_.B * s_.H;
    double lastT = -1;
    SectionForces last;
    const auto excess = [&](double t) {
        ++resultants_;
        lastT = t;
        last = Resultant(s_, ChainPlane(s_, d, t));
        return last.N - N_;
    };
    const auto found = [&](double t) {
        if (t != lastT) excess(t);
        lastT_ = t;
        forces = last;
        return std::isfinite(forces.My + forces.Mz);
    };
    // The axial force falls along the chain, from uniform shortening to uniform stretching (or
    // the least compressed zone): a bracket has excess > 0 below and ≤ 0 above.
    double lo = 0, flo = 0, hi = end, fhi = 0;
    bool bracketed = false;
    if (lastT_ >= 0) {
        // From the last position: secant steps while they stay on the chain, which from a
        // neighbour's position settle in two or three.
        double t0 = std::clamp(lastT_, 0.0, end), f0 = excess(t0);
        if (std::fabs(f0) <= tolerance) return found(t0);
        double t1 = std::clamp(t0 - f0 / slope_, 0.0, end), f1 = excess(t1);
        for (int i = 0; i < 8 && !bracketed; ++i) {
            if (std::fabs(f1) <= tolerance) {
                slope_ = t1 != t0 && f1 != f0 ? (f1 - f0) / (t1 - t0) : slope_;
                return found(t1);
            }
            if ((f0 > 0) != (f1 > 0)) {
                lo = std::min(t0, t1), hi = std::max(t0, t1);
                flo = lo == t0 ? f0 : f1, fhi = lo == t0 ? f1 : f0;
                bracketed = true;
                break;
            }
            if (f1 == f0) break;
            const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
            if (!(t2 >= 0 && t2 <= end)) break;
            t0 = t1, f0 = f1;
            t1 = t2, f1 = excess(t1);
        }
    }
    if (!bracketed) {
        lo = 0, flo = excess(0), hi = end, fhi = excess(end);
        if (!(flo > 0) || fhi > 0) return false;
    }
    if (fhi == 0) return found(hi);
    const double t = IllinoisRoot(
        [&](double x) {
            const double f = excess(x);
            return std::fabs(f) <= tolerance ? 0.0 : f;
        },
        lo, flo, hi, fhi, 1e-13 * end);
    slope_ = (fhi - flo) / (hi - lo);
    return found(t);
}

bool UltimateSlice::Holds(double My, double Mz) {
    // > 0 where the point of the cut lies counter-clockwise of the moments (towards Mz).
    SectionForces f;
    const auto turn = [&](double phi) {
        if (!At(phi, f)) return std::nan("");
        return f.Mz * My - f.My * Mz;
    };
    // φ = 0 points along Mz, φ = 1 along My; bars off the centre turn the cut a little, so the
    // bracket may reach past either.
    double a = 0, fa = turn(a), b = 1, fb = turn(b);
    for (int i = 0; i < 4 && fa <= 0 && a > -0.5; ++i) fa = turn(a -= 0.125);
    for (int i = 0; i < 4 && fb >= 0 && b < 1.5; ++i) fb = turn(b += 0.125);
    if (!(fa > 0) || !(fb < 0)) return false;
    const double phi = IllinoisRoot(turn, a, fa, b, fb, 1e-12);
    if (std::isnan(turn(phi))) return false;
    return My * My + Mz * Mz <= f.My * My + f.Mz * Mz;  // |m|² ≤ m·f, f along m
}

bool SymmetricSection(const DeformationSection& s) {
    const double tolerance = 1e-9 * (s.H + s.B);
    const auto has = [&](double y, double z) {
        return std::any_of(s.bars.begin(), s.bars.end(), [&](const SectionPoint& b) {
            return std::fabs(b.y - y) <= tolerance && std::fabs(b.z - z) <= tolerance;
        });
    };
    return std::all_of(s.bars.begin(), s.bars.end(),
                       [&](const SectionPoint& b) { return has(-b.y, b.z) && has(b.y, -b.z); });
}

}  // namespace vertan
