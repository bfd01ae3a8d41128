/*
 * Finds the compressed height by trying depths in kStep steps, each zoned by ZoneAt through the
 * shared arithmetic of the zoning namespace. The two dispatchers choose between the skipping scans
 * and the reference scans here.
 */
#include "calc/axis_scan.h"

#include <cmath>

#include "calc/axis_zoning.h"
#include "calc/scan/skipping_scans.h"
#include "util/checked_math.h"

namespace vertan {

using zoning::kStep;

Zoning ZoneAt(const AxisSection& a, double t) {
    Zoning z;
    for (double ti : a.barDepths) zoning::AddBar(a, ti, t, z);
    return zoning::CompleteZoning(a, t, z);
}

double ObtainedHeight(const AxisSection& a, const Zoning& z, double h0, double Nx, double xi_R) {
    return zoning::ObtainedHeight(a, z, h0, Nx, xi_R);
}

EquilibriumResult ScanEquilibriumReference(const AxisSection& a, double Nx) {
    EquilibriumResult r;
    // One step below zero, so that the first trial depth is exactly 0. For Nx ≤ 0 the loop does
    // not run and x stays at -0.01 with a zero zoning.
    r.x = -kStep;
    double N_int = 0;
    while (Nx > N_int) {
        r.x += kStep;
        r.zoning = ZoneAt(a, r.x);
        // A NaN force would make the loop condition false and end the scan as if equilibrium had
        // been reached.
        N_int = Finite(r.zoning.N_int);
        zoning::GuardEquilibriumScan(a, r.x, N_int, Nx);
    }
    return r;
}

AcceptedHeightResult AcceptedHeightAt(const AxisSection& a, double kept, double Nx, double xi_R) {
    AcceptedHeightResult r;
    r.xi = kept;
    r.zoning = ZoneAt(a, kept);
    r.h0 = a.D - r.zoning.at;
    r.xz = ObtainedHeight(a, r.zoning, r.h0, Nx, xi_R);
    r.delta = std::fabs(r.xz - r.xi);
    return r;
}

AcceptedHeightResult ScanAcceptedHeightReference(const AxisSection& a, double Nx, double xi_R) {
    zoning::GuardAcceptedHeightScan(a);
    // Only a delta of at most D can be kept; if there is none, the height stays 0.
    double best = a.D;
    double kept = 0;
    for (double xi = 0; xi <= a.D; xi += kStep) {
        const Zoning z = ZoneAt(a, xi);
        const double h0 = a.D - z.at;
        const double delta = std::fabs(ObtainedHeight(a, z, h0, Nx, xi_R) - xi);
        // The equality lets a later, larger height win: deltas 3, 1, 1, 2 keep the third. The
        // skipping scan has to break ties the same way.
        if (delta <= best) {
            best = delta;
            kept = xi;
        }
    }
    // The loop remembers only the height, so its zoning and delta are worked out again by the same
    // expressions.
    return AcceptedHeightAt(a, kept, Nx, xi_R);
}

EquilibriumResult ScanEquilibrium(const AxisSection& a, double Nx, ScanMethod method) {
    return method == ScanMethod::kFast ? ScanEquilibriumSkipping(a, Nx)
                                       : ScanEquilibriumReference(a, Nx);
}

AcceptedHeightResult ScanAcceptedHeight(const AxisSection& a, double Nx, double xi_R,
                                        ScanMethod method, double near) {
    return method == ScanMethod::kFast ? ScanAcceptedHeightSkipping(a, Nx, xi_R, near)
                                       : ScanAcceptedHeightReference(a, Nx, xi_R);
}

}  // namespace vertan
