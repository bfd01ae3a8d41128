// The compressed-zone scans of one axis pass: zoning of bars and steel plates at a trial depth,
// the equilibrium scan and the accepted-height scan, in 0.01 mm steps.
#pragma once

#include <array>
#include <vector>

namespace vertan {

// A plate of the I-beam modelled as a rectangle: depth range [t1, t2] and breadth w.
struct PlateRect {
    double t1 = 0, t2 = 0, w = 0;
};

// What one pass knows of the section, with the depth measured from the most compressed face.
struct AxisSection {
    double D = 0;                     // section depth
    double W = 0;                     // breadth
    double da = 0, Fs = 0;            // bar diameter and area of one bar
    std::vector<double> barDepths;    // in bar order
    std::array<PlateRect, 3> plates;  // web, first flange, second flange
    double Rb = 0, Rs = 0, Rsc = 0, Ry = 0;
};

// The sums of one zoning at depth t.
struct Zoning {
    double Ast_t = 0, Ast_c = 0;  // steel section in tension / compression
    double As_t = 0, As_c = 0;    // bars in tension / compression
    double S = 0;                 // first moment of the tensioned resistance about the far face
    double at = 0;                // centroid of the tensioned steel and bars from the far face
    double Ab_c = 0;              // compressed concrete
    double N_int = 0;             // internal axial force
};

Zoning ZoneAt(const AxisSection& a, double t);

struct EquilibriumResult {
    double x = 0;
    Zoning zoning;  // at x
};

struct AcceptedHeightResult {
    double xi = 0;  // the kept accepted height
    Zoning zoning;  // at xi
    double h0 = 0, xz = 0, delta = 0;
};

// Which scans a check runs: kFast, the skipping scans of calc/scan (skipping_scans.h), unless
// the straightforward ones (kReference) are chosen to measure a whole run against them or to
// check one against the other. calc/scan/README.md says why both give the same bits.
enum class ScanMethod { kFast, kReference };

// The equilibrium scan: the first depth 0, 0.01, 0.02, … (repeated addition) at which the
// internal force reaches Nx. Throws ScanError when it can never get there.
EquilibriumResult ScanEquilibrium(const AxisSection& a, double Nx, ScanMethod method);

// The accepted-height scan over 0 … D; among equal deltas the larger height wins. `near`, when
// above 0, is a height (mm) near which the result is expected: the fast scan finds the same
// height sooner when it is close, whatever it is.
AcceptedHeightResult ScanAcceptedHeight(const AxisSection& a, double Nx, double xi_R,
                                        ScanMethod method, double near = 0);

// The straightforward scans, zoning every bar at every step (the reference for the fast ones).
EquilibriumResult ScanEquilibriumReference(const AxisSection& a, double Nx);
AcceptedHeightResult ScanAcceptedHeightReference(const AxisSection& a, double Nx, double xi_R);

// The final pass of the accepted-height scan: zoning, working depth, obtained height and
// delta at the kept height.
AcceptedHeightResult AcceptedHeightAt(const AxisSection& a, double kept, double Nx, double xi_R);

// The height obtained from an accepted one (the method-2 formula) at a zoning.
double ObtainedHeight(const AxisSection& a, const Zoning& z, double h0, double Nx, double xi_R);

}  // namespace vertan
