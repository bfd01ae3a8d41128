// The accepted-height scan without trying every depth. The kept height is the deepest of the
// depths 0 … D whose delta is the least of all (when that least delta does not exceed D; else
// 0), which is what the straightforward scan's tie rule leaves behind. Over a stretch of depths
// where no bar and no plate changes zone the obtained height either stays the same (no plate
// split) or moves smoothly with the depth (a plate split), so:
// - without a split, delta = |xz − xi| only falls up to the depth nearest xz and only grows after
//   it; two depths found by a search over the stretch hold its least delta;
// - with a split, runs of depths are bounded from below (obtained_height_bounds.h) and skipped
//   when their bound exceeds the least delta found so far; every other depth is computed exactly
//   as the straightforward scan computes it.
// Every stretch is first bounded from its bars' counts alone; the stretches are taken in the
// order of those bounds and the bars' sums are formed only for those that can still hold the
// least delta, usually one or two.
// The first depth whose computation fails (a division by zero, an overflow) is the one the
// straightforward scan stops at, and its error is raised there.
// A caller that knows roughly where the height lies (the diagrams, from the forces next to the
// one they check) names it: the depth nearest it and the depth nearest the height obtained
// there are offered before the search. Their deltas are exact, so the least delta found starts
// low, the bounds cut more from the start, and what is kept is the same.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "calc/axis_zoning.h"
#include "calc/scan/obtained_height_bounds.h"
#include "calc/scan/scan_depths.h"
#include "calc/scan/skipping_scans.h"
#include "calc/scan/zone_stretches.h"
#include "util/errors.h"

namespace vertan {

namespace {

// Runs this short are computed depth by depth rather than bounded again.
constexpr std::size_t kRunComputedWhole = 16;

class AcceptedHeightSearch {
  public:
    AcceptedHeightSearch(const AxisSection& a, double Nx, double xi_R, std::size_t count)
        : a_(a),
          Nx_(Nx),
          xi_R_(xi_R),
          depths_(ScanDepths::Get()),
          zones_(a, depths_, count),
          best_(a.D) {}

    // The depth nearest `height`, then the depth nearest the height obtained there, offered as
    // the scan would offer them. A depth whose computation fails is left to the search, which
    // meets it where the straightforward scan would.
    void OfferNear(double height) {
        const std::vector<ZoneStretch>& stretches = zones_.all();
        for (int tries = 0; tries < 2 && height >= 0 && !stretches.empty(); ++tries) {
            const std::size_t k = NearestDepth(height);
            const auto after = std::upper_bound(
                stretches.begin(), stretches.end(), k,
                [](std::size_t depth, const ZoneStretch& s) { return depth < s.first; });
            if (after == stretches.begin()) return;
            const ZoneStretch& s = *(after - 1);
            if (k >= s.end) return;
            const std::optional<double> xz = ObtainedQuietly(s, zones_.BarSums(s), k);
            if (!xz) return;
            Offer(Delta(*xz, k), k);
            height = *xz;
        }
    }

    // The index of the kept height, or nothing when no delta reached D.
    std::optional<std::size_t> Run() {
        const BarDistances distances(a_, zones_.counts());
        std::vector<std::pair<double, const ZoneStretch*>> order;
        order.reserve(zones_.all().size());
        for (const ZoneStretch& s : zones_.all()) {
            const BarSumBounds bars = BarSumsFromCounts(a_, zones_.counts(), distances, s);
            order.emplace_back(LowerBound(s, bars, s.first, s.end - 1), &s);
        }
        std::sort(order.begin(), order.end(),
                  [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const auto& [bound, s] : order) {
            if (bound > best_) break;  // and so are all after it
            const Zoning barSums = zones_.BarSums(*s);
            if (s->anySplit)
                SearchRun(*s, barSums, s->first, s->end - 1,
                          LowerBound(*s, ExactBarSums(barSums), s->first, s->end - 1));
            else
                SearchWithoutSplit(*s, barSums);
        }
        if (firstFailure_) {
            // Computed the straightforward way, the failing depth raises its error.
            const double t = depths_.At(*firstFailure_);
            const Zoning z = ZoneAt(a_, t);
            zoning::ObtainedHeight(a_, z, a_.D - z.at, Nx_, xi_R_);
        }
        return kept_;
    }

  private:
    // The obtained height at depth k as the straightforward scan computes it; nothing (and the
    // depth remembered) when the computation fails there.
    std::optional<double> ObtainedAt(const ZoneStretch& s, const Zoning& barSums, std::size_t k) {
        const std::optional<double> xz = ObtainedQuietly(s, barSums, k);
        if (!xz && (!firstFailure_ || k < *firstFailure_)) firstFailure_ = k;
        return xz;
    }

    // The same, without remembering a failure.
    std::optional<double> ObtainedQuietly(const ZoneStretch& s, const Zoning& barSums,
                                          std::size_t k) const {
        const Zoning z = zones_.ZoningAt(s, barSums, depths_.At(k));
        try {
            return zoning::ObtainedHeight(a_, z, a_.D - z.at, Nx_, xi_R_);
        } catch (const ArithmeticError&) {
            return std::nullopt;
        }
    }

    // The scan depth nearest t among those the search covers (t ≥ 0).
    std::size_t NearestDepth(double t) const {
        const std::size_t last = zones_.all().back().end - 1;
        const std::size_t above = std::min(depths_.FirstAbove(t), last);
        if (above == 0) return 0;
        return t - depths_.At(above - 1) <= depths_.At(above) - t ? above - 1 : above;
    }

    double Delta(double xz, std::size_t k) const { return std::fabs(xz - depths_.At(k)); }

    // The straightforward scan keeps a depth whose delta is at most the least before it.
    void Offer(double delta, std::size_t k) {
        if (delta < best_ || (delta == best_ && (!kept_ || k > *kept_))) {
            best_ = delta;
            kept_ = k;
        }
    }

    void SearchWithoutSplit(const ZoneStretch& s, const Zoning& barSums) {
        const std::optional<double> obtained = ObtainedAt(s, barSums, s.first);
        if (!obtained) return;  // the same failure at every depth of it: the first one counts
        const double xz = *obtained;
        // xz − xi rounds to a value that never grows with xi, so delta falls while xi ≤ xz
        // and grows after.
        const std::size_t above = std::clamp(depths_.FirstAbove(xz), s.first, s.end);
        if (above > s.first) Offer(Delta(xz, above - 1), above - 1);
        if (above < s.end) {
            const double least = Delta(xz, above);
            // the deepest depth after xz whose delta is still the least
            std::size_t lo = above, hi = s.end - 1;
            while (lo < hi) {
                const std::size_t mid = hi - (hi - lo) / 2;
                if (Delta(xz, mid) <= least)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            Offer(least, lo);
        }
    }

    // A lower bound of delta over depths first … last of a stretch: 0 when nothing can be said.
    double LowerBound(const ZoneStretch& s, const BarSumBounds& bars, std::size_t first,
                      std::size_t last) const {
        const double tFirst = depths_.At(first), tLast = depths_.At(last);
        const Bounds xz = ObtainedHeightBounds(a_, s, bars, tFirst, tLast, Nx_, xi_R_);
        if (!xz.known()) return 0;
        const double below = xz.lo - tLast, above = xz.hi - tFirst;  // rounded as xz − xi is
        return below > 0 ? below : above < 0 ? -above : 0;
    }

    // Depths first … last (inclusive) of a stretch with a split plate, whose delta is at
    // least `bound`: the half with the lower bound first, so the least delta found falls fast.
    void SearchRun(const ZoneStretch& s, const Zoning& barSums, std::size_t first, std::size_t last,
                   double bound) {
        if (bound > best_) return;
        if (last - first < kRunComputedWhole) {
            for (std::size_t k = first; k <= last; ++k)
                if (const std::optional<double> xz = ObtainedAt(s, barSums, k))
                    Offer(Delta(*xz, k), k);
            return;
        }
        const BarSumBounds bars = ExactBarSums(barSums);
        const std::size_t mid = first + (last - first) / 2;
        const double left = LowerBound(s, bars, first, mid),
                     right = LowerBound(s, bars, mid + 1, last);
        if (left <= right) {
            SearchRun(s, barSums, first, mid, left);
            SearchRun(s, barSums, mid + 1, last, right);
        } else {
            SearchRun(s, barSums, mid + 1, last, right);
            SearchRun(s, barSums, first, mid, left);
        }
    }

    const AxisSection& a_;
    const double Nx_, xi_R_;
    const ScanDepths& depths_;
    const ZoneStretches zones_;
    double best_;
    std::optional<std::size_t> kept_;
    std::optional<std::size_t> firstFailure_;
};

}  // namespace

AcceptedHeightResult ScanAcceptedHeightSkipping(const AxisSection& a, double Nx, double xi_R,
                                                double near) {
    zoning::GuardAcceptedHeightScan(a);
    const ScanDepths& depths = ScanDepths::Get();
    const std::size_t count = a.D >= 0 ? depths.FirstAbove(a.D) : 0;  // the depths 0 … D
    AcceptedHeightSearch search(a, Nx, xi_R, count);
    if (near > 0) search.OfferNear(near);
    const std::optional<std::size_t> kept = search.Run();
    return AcceptedHeightAt(a, kept ? depths.At(*kept) : 0, Nx, xi_R);
}

}  // namespace vertan
