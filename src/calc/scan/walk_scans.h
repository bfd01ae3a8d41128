// The compressed-zone scans on a ZoningWalk, which carries the zone sums between the depths
// where a bar or a plate changes zone, so a step costs the same whatever the number of bars.
// Bit for bit the results, and the errors, of the straightforward scans. The skipping
// equilibrium scan falls back on this walk for materials under which the internal force need
// not grow with depth, and where its bound is too close to call.
#pragma once

#include "calc/axis_scan.h"

namespace vertan {

EquilibriumResult ScanEquilibriumWalk(const AxisSection& a, double Nx);
AcceptedHeightResult ScanAcceptedHeightWalk(const AxisSection& a, double Nx, double xi_R);

}  // namespace vertan
