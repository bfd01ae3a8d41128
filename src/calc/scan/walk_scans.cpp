// The compressed-zone scans on a ZoningWalk: the same depths, tests, tie rule, guards and
// errors as the straightforward scans, with a step that costs the same whatever the number of
// bars.
#include "calc/scan/walk_scans.h"

#include <cmath>

#include "calc/axis_zoning.h"
#include "calc/scan/zoning_walk.h"
#include "util/checked_math.h"

namespace vertan {

using zoning::kStep;

EquilibriumResult ScanEquilibriumWalk(const AxisSection& a, double Nx) {
    ZoningWalk walk(a);
    EquilibriumResult r;
    r.x = -kStep;
    double N_int = 0;
    const Zoning* z = nullptr;  // copied once at the end: a copy per step costs more than the step
    while (Nx > N_int) {
        r.x += kStep;
        z = &walk.StepTo(r.x);
        N_int = Finite(z->N_int);
        zoning::GuardEquilibriumScan(a, r.x, N_int, Nx);
    }
    if (z != nullptr) r.zoning = *z;
    return r;
}

AcceptedHeightResult ScanAcceptedHeightWalk(const AxisSection& a, double Nx, double xi_R) {
    zoning::GuardAcceptedHeightScan(a);
    ZoningWalk walk(a);
    double best = a.D;
    double kept = 0;
    double xz = 0;  // a function of the zone sums alone, so it holds while they do
    for (double xi = 0; xi <= a.D; xi += kStep) {
        const Zoning& z = walk.StepTo(xi);
        if (walk.sumsChanged()) xz = zoning::ObtainedHeight(a, z, a.D - z.at, Nx, xi_R);
        const double delta = std::fabs(xz - xi);
        if (delta <= best) {
            best = delta;
            kept = xi;
        }
    }
    // One zoning at the kept height: the straightforward one costs a single pass over the bars.
    return AcceptedHeightAt(a, kept, Nx, xi_R);
}

}  // namespace vertan
