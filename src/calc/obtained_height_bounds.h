// Bounds on the height the method-2 formula obtains, over a run of scan depths of one stretch.
// The bounds repeat the straightforward arithmetic operation by operation on intervals whose
// ends are rounded to nearest like the operations themselves: rounding to nearest never
// reverses an order, so each computed value at a depth of the run lies between the ends.
#pragma once

#include "calc/axis_scan.h"
#include "calc/zone_stretches.h"

namespace vertan {

struct Bounds {
    double lo = 0, hi = 0;
    bool known() const;  // false when nothing could be said (a division by an interval holding 0,
                         // an overflow or a NaN on the way)
};

// The height obtained at every depth t in [tFirst, tLast] of stretch `s`, as the straightforward
// scan computes it there. Unknown wherever that computation could fail.
Bounds ObtainedHeightBounds(const AxisSection& a, const ZoneStretch& s, double tFirst, double tLast,
                            double Nx, double xi_R);

}  // namespace vertan
