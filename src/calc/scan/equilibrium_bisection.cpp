// The equilibrium scan by bisection over the scan depths: the same depth, zoning, guards and
// errors as the straightforward scan, found in some twenty evaluations of the internal force
// instead of one zoning per 0.01 mm.
#include <cmath>
#include <cstddef>
#include <limits>

#include "calc/axis_zoning.h"
#include "calc/scan/bar_counts.h"
#include "calc/scan/scan_depths.h"
#include "calc/scan/skipping_scans.h"
#include "calc/scan/walk_scans.h"
#include "util/checked_math.h"

namespace vertan {

namespace {

// The internal force, worked out exactly (without rounding) from the same inputs and zones,
// never decreases as the depth t grows, when:
// - the concrete grows: Rb·W > 0, it adds Rb·W·t;
// - a bar leaving tension gives up −Rs·Fs (Rs·Fs ≥ 0), and one entering compression adds
//   (Rsc − Rb)·Fs ≥ 0, with −Rb·Fs for the concrete it takes the place of; a bar's edges are
//   fixed numbers, so it goes from tension to compression once and never back;
// - a plate goes from tension through split to compression without a jump (at t = t1 the
//   split sums are the tensioned ones, at t = t2 the compressed ones, provided t1 ≤ t2), and
//   while split it adds (2·Ry − Rb)·w per millimetre: Ry·w for the steel leaving tension, Ry·w
//   for the steel entering compression, less the concrete it displaces.
// Every input must be finite, so that no sum can turn infinite or NaN on the way.
bool ForceGrowsWithDepth(const AxisSection& a) {
    const bool finite = std::isfinite(a.D) && std::isfinite(a.W) && std::isfinite(a.da) &&
                        std::isfinite(a.Fs) && std::isfinite(a.Rb) && std::isfinite(a.Rs) &&
                        std::isfinite(a.Rsc) && std::isfinite(a.Ry);
    if (!finite || !(a.Rb * a.W > 0) || !(a.Rb > 0) || !(a.Fs >= 0) || !(a.Rs >= 0) ||
        !(a.Rsc >= a.Rb) || !(2 * a.Ry >= a.Rb))
        return false;
    for (double ti : a.barDepths)
        if (!std::isfinite(ti)) return false;
    for (const PlateRect& r : a.plates)
        if (!std::isfinite(r.t1) || !std::isfinite(r.t2) || !std::isfinite(r.w) || !(r.w >= 0) ||
            !(r.t1 <= r.t2))
            return false;
    return true;
}

// How far the internal force computed in double precision at any scan depth can be from the
// exact one, with room to spare: each operation rounds by at most half a unit in the last place
// of its result, the longest chain of operations is the sum over all bars, and no partial sum
// exceeds the sum of the magnitudes of all terms. Infinite when the magnitudes overflow.
double ForceRoundingBound(const AxisSection& a, double deepest, double Nx) {
    const double u = std::numeric_limits<double>::epsilon() / 2;
    const double bars = static_cast<double>(a.barDepths.size()) * std::fabs(a.Fs);
    double plates = 0;
    for (const PlateRect& r : a.plates)
        plates += std::fabs(r.w) * (std::fabs(r.t1) + std::fabs(r.t2) + deepest);
    const double magnitude = std::fabs(a.Rb) * (std::fabs(a.W) * deepest + bars + plates) +
                             2 * std::fabs(a.Ry) * plates +
                             (std::fabs(a.Rsc) + std::fabs(a.Rs)) * bars;
    const double chain = static_cast<double>(a.barDepths.size()) + 16;
    return 4 * chain * u * magnitude + 4 * u * std::fabs(Nx);
}

}  // namespace

EquilibriumResult ScanEquilibriumSkipping(const AxisSection& a, double Nx) {
    if (!(Nx > 0)) return ScanEquilibriumReference(a, Nx);  // no depth is tried at all
    const ScanDepths& depths = ScanDepths::Get();
    // The straightforward scan stops with an error at the first depth beyond 10 m.
    const std::size_t limit = depths.FirstAbove(zoning::kMaxSteps * zoning::kStep);
    const double bound = ForceRoundingBound(a, depths.At(limit), Nx);
    if (!std::isfinite(Nx) || !ForceGrowsWithDepth(a) || !(bound < 1e300))
        return ScanEquilibriumWalk(a, Nx);

    // The internal force reads the bars' areas alone, which their counts give.
    const BarCounts bars(a);
    const auto force = [&](std::size_t k) {
        const double t = depths.At(k);
        const BarCounts::Counts n = bars.At(t);
        Zoning z;
        z.As_t = bars.Area(n.tensioned);
        z.As_c = bars.Area(n.compressed);
        return zoning::CompleteZoning(a, t, z).N_int;
    };
    // One depth as the straightforward scan treats it: zoning, the finite check, the guards.
    const auto visit = [&](std::size_t k) {
        const Zoning z = ZoneAt(a, depths.At(k));
        zoning::GuardEquilibriumScan(a, depths.At(k), Finite(z.N_int), Nx);
        return z;
    };

    // The first depth below the limit where the force reaches Nx, if the computed force grows.
    std::size_t lo = 0, hi = limit;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (force(mid) >= Nx)
            hi = mid;
        else
            lo = mid + 1;
    }
    // The computed force may fall back by a rounding where the exact one does not. A depth
    // whose computed force is more than twice the bound below Nx has every earlier depth below
    // Nx too, since the exact force there is lower still; the depths in between are tried.
    std::size_t k = lo;
    const double clearlyBelow = Nx - 2 * bound;
    for (std::size_t j = k; j > 0; --j) {
        const double N = force(j - 1);
        if (N >= Nx)
            k = j - 1;
        else if (N < clearlyBelow)
            break;
    }

    // Beyond the last bar edge the straightforward scan stops when the force would need more
    // than 10 m of concrete; with a growing force that happens at its first depth there or not
    // at all, unless it is too close to call, which the walk then settles.
    const std::size_t beyond = depths.FirstAbove(a.D + a.da);
    if (beyond < k) {
        const double Nbeyond = visit(beyond).N_int;
        const double lowest = Nbeyond - bound;
        if ((Nx - lowest) / (a.Rb * a.W) > zoning::kMaxSteps * zoning::kStep)
            return ScanEquilibriumWalk(a, Nx);
    }
    EquilibriumResult r;
    r.zoning = visit(k);  // at the limit, this throws the straightforward scan's error
    r.x = depths.At(k);
    return r;
}

}  // namespace vertan
