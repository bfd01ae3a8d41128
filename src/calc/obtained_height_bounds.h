// Bounds on the height the method-2 formula obtains, over a run of scan depths of one stretch.
// The bounds repeat the straightforward arithmetic operation by operation on intervals whose
// ends are rounded to nearest like the operations themselves: rounding to nearest never
// reverses an order, so each computed value at a depth of the run lies between the ends.
#pragma once

#include "calc/axis_scan.h"
#include "calc/bar_counts.h"
#include "calc/zone_stretches.h"

namespace vertan {

struct Bounds {
    double lo = 0, hi = 0;
    bool known() const;  // false when nothing could be said (a division by an interval holding 0,
                         // an overflow or a NaN on the way)
};

// The bars' sums of a stretch, the areas exactly and the moment S within bounds.
struct BarSumBounds {
    double As_t = 0, As_c = 0;
    Bounds S;
};

// The bars' sums of stretch s exactly, when they have been formed.
BarSumBounds ExactBarSums(const Zoning& barSums);
// The bars' sums of stretch s from their counts alone: each bar in tension adds a moment
// between those of the shallowest and the deepest of them, and a sum of m such terms rounded
// m times stays within 2·(m + 4) units of rounding of m times the term.
BarSumBounds BarSumsFromCounts(const AxisSection& a, const BarCounts& counts, const ZoneStretch& s);

// The height obtained at every depth t in [tFirst, tLast] of stretch s, as the straightforward
// scan computes it there. Unknown wherever that computation could fail.
Bounds ObtainedHeightBounds(const AxisSection& a, const ZoneStretch& s, const BarSumBounds& bars,
                            double tFirst, double tLast, double Nx, double xi_R);

}  // namespace vertan
