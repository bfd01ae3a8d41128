#include "calc/scan/zone_stretches.h"

#include <algorithm>
#include <cmath>

#include "calc/axis_zoning.h"

namespace vertan {

namespace {

// The scan depths at which some zone changes: a bar leaves tension at the first depth above
// its near edge (ti − da/2 ≥ t no longer holds) and enters compression at the first depth at
// or below its far edge (t ≥ ti + da/2); a plate leaves tension above t1 and compression
// starts above t2. Bars at one depth change together, and an edge no comparison passes (NaN)
// never changes anything.
std::vector<std::size_t> ZoneChanges(const AxisSection& a, const BarCounts& counts,
                                     const ScanDepths& depths, std::size_t end) {
    std::vector<double> barDepths = counts.SortedDepths();
    barDepths.erase(std::unique(barDepths.begin(), barDepths.end()), barDepths.end());

    std::vector<std::size_t> changes{0};
    for (double ti : barDepths) {
        changes.push_back(depths.FirstAbove(ti - a.da / 2));
        changes.push_back(depths.FirstAtLeast(ti + a.da / 2));
    }
    for (const PlateRect& r : a.plates) {
        changes.push_back(depths.FirstAbove(r.t1));
        changes.push_back(depths.FirstAbove(r.t2));
    }
    std::erase_if(changes, [end](std::size_t k) { return k >= end; });
    std::sort(changes.begin(), changes.end());
    changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
    return changes;
}

PlateZone ZoneOf(const PlateRect& r, double t) {
    if (r.t1 >= t) return PlateZone::kTension;
    return t <= r.t2 ? PlateZone::kSplit : PlateZone::kCompression;
}

}  // namespace

ZoneStretches::ZoneStretches(const AxisSection& a, const ScanDepths& depths, std::size_t end)
    : a_(a), depths_(depths), counts_(a) {
    if (end == 0) return;
    const std::vector<std::size_t> changes = ZoneChanges(a, counts_, depths, end);
    stretches_.reserve(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        ZoneStretch s;
        s.first = changes[i];
        s.end = i + 1 < changes.size() ? changes[i + 1] : end;
        const double t = depths.At(s.first);
        s.bars = counts_.At(t);
        for (std::size_t p = 0; p < s.plates.size(); ++p) {
            s.plates[p] = ZoneOf(a.plates[p], t);
            s.anySplit = s.anySplit || s.plates[p] == PlateZone::kSplit;
        }
        stretches_.push_back(s);
    }
}

Zoning ZoneStretches::BarSums(const ZoneStretch& s) const {
    Zoning z;
    const double t = depths_.At(s.first);
    for (double ti : a_.barDepths) zoning::AddBar(a_, ti, t, z);
    return z;
}

Zoning ZoneStretches::ZoningAt(const ZoneStretch& s, const Zoning& barSums, double t) const {
    Zoning z = barSums;
    for (std::size_t p = 0; p < s.plates.size(); ++p)
        zoning::AddPlateInZone(a_, a_.plates[p], s.plates[p], t, z);
    zoning::AddCentroid(a_, z);
    zoning::AddConcrete(a_, t, z);
    return z;
}

}  // namespace vertan
