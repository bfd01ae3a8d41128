// The compressed-zone scans a check runs by default (ScanMethod::kFast): they reach the result
// in a number of zonings that grows with the number of zone changes rather than with the
// depth, the equilibrium scan by bisection over the scan depths (equilibrium_bisection.cpp),
// the accepted-height scan by skipping runs of depths whose delta is bounded above the least
// found (accepted_height_search.cpp). Bit for bit the results, and the errors, of the
// straightforward scans; README.md in this folder says why.
#pragma once

#include "calc/axis_scan.h"

namespace vertan {

EquilibriumResult ScanEquilibriumSkipping(const AxisSection& a, double Nx);
// `near`, when above 0, is a height (mm) near which the result is expected: the scan finds the
// same height sooner when it is close, whatever it is.
AcceptedHeightResult ScanAcceptedHeightSkipping(const AxisSection& a, double Nx, double xi_R,
                                                double near = 0);

}  // namespace vertan
