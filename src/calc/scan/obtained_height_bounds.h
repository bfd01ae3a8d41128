// Bounds on the height the method-2 formula obtains, over a run of scan depths of one stretch.
// The bounds repeat the straightforward arithmetic operation by operation on intervals whose
// ends are rounded to nearest like the operations themselves: rounding to nearest never
// reverses an order, so each computed value at a depth of the run lies between the ends.
#pragma once

#include <cstddef>
#include <vector>

#include "calc/axis_scan.h"
#include "calc/scan/bar_counts.h"
#include "calc/scan/zone_stretches.h"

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
// Over the m deepest bars, the sum of their distances D − ti to the far face and the sum of
// the magnitudes of those distances, each added up in double precision from the deepest bar on.
class BarDistances {
  public:
    BarDistances(const AxisSection& a, const BarCounts& counts);
    double Sum(std::size_t m) const { return sums_[m]; }
    double Magnitude(std::size_t m) const { return magnitudes_[m]; }

  private:
    std::vector<double> sums_, magnitudes_;
};

// The bars' sums of stretch s from their counts alone: the areas exactly, the moment from the
// sum of the distances of the bars in tension, within a bound on the rounding.
BarSumBounds BarSumsFromCounts(const AxisSection& a, const BarCounts& counts,
                               const BarDistances& distances, const ZoneStretch& s);

// The height obtained at every depth t in [tFirst, tLast] of stretch s, as the straightforward
// scan computes it there. Unknown wherever that computation could fail.
Bounds ObtainedHeightBounds(const AxisSection& a, const ZoneStretch& s, const BarSumBounds& bars,
                            double tFirst, double tLast, double Nx, double xi_R);

}  // namespace vertan
