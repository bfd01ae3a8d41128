// Bounds on the compressed zone a method-2 pass ends with (the height obtained at the kept
// accepted height), found from a few dozen zonings instead of the accepted-height scan.
#pragma once

#include <optional>

#include "calc/axis_scan.h"

namespace vertan {

struct HeightRange {
    double lo = 0, hi = 0;
};

// The obtained height at the height ScanAcceptedHeight keeps lies within the range returned.
// Nothing when that cannot be shown for these materials and this section (the growth of the
// zone sums with the depth that the bounds rest on does not hold, or no zoning crosses over),
// or when a zoning on the way fails.
std::optional<HeightRange> KeptHeightRange(const AxisSection& a, double Nx, double xi_R);

}  // namespace vertan
