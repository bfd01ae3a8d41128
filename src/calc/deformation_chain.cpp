#include "calc/deformation_chain.h"

#include <algorithm>
#include <cmath>

namespace vertan {

namespace {

// The unit vector of a pseudo-angle.
void UnitOf(double phi, double& x, double& y) {
    phi -= 4 * std::floor(phi / 4);
    const int k = std::min(3, static_cast<int>(phi));
    const double f = phi - k;
    const double xs[4] = {1 - f, -f, -(1 - f), f};
    const double ys[4] = {f, 1 - f, -f, -(1 - f)};
    const double len = std::sqrt(xs[k] * xs[k] + ys[k] * ys[k]);
    x = xs[k] / len;
    y = ys[k] / len;
}

// A section without steel has no tension limit: its chain stops where the compressed zone is
// this part of the section's depth.
constexpr double kLeastCompressedDepth = 1e-3;

bool HasTensionLimit(const ChainDirection& d) {
    return d.ds > 0;
}

}  // namespace

ChainDirection ChainDirectionAt(const DeformationSection& s, double phi) {
    ChainDirection d;
    UnitOf(phi, d.ny, d.nz);
    d.cornerDot = -(s.B / 2) * std::fabs(d.ny) - (s.H / 2) * std::fabs(d.nz);
    d.D = s.B * std::fabs(d.ny) + s.H * std::fabs(d.nz);
    double far = -1e300;
    for (const SectionRect& r : s.plates)
        for (const double y : {r.y0, r.y1})
            for (const double z : {r.z0, r.z1}) far = std::max(far, d.ny * y + d.nz * z);
    for (const SectionPoint& b : s.bars) far = std::max(far, d.ny * b.y + d.nz * b.z);
    d.ds = s.HasSteel() ? std::max(0.0, far - d.cornerDot) : 0.0;
    return d;
}

// Strain εc at the corner Pc and curvature κ of the chain position t.
StrainPlane ChainPlane(const DeformationSection& s, const ChainDirection& d, double t) {
    const ConcreteDiagram& c = s.concrete;
    double ec, kappa;
    if (t <= 1) {
        // The whole rectangle shortened: the concrete limit falls from eb2 to eb0 as the least
        // corner strain rises to the largest.
        const double r = 1 - t;
        ec = c.eb2 - (c.eb2 - c.eb0) * r;
        kappa = (ec - r * ec) / d.D;
    } else if (t <= 2) {
        // Turning about the concrete limit at Pc, until the steel reaches its tension limit.
        const double xLeast = HasTensionLimit(d) ? c.eb2 * d.ds / (c.eb2 + kSteelStrainLimit)
                                                 : kLeastCompressedDepth * d.D;
        const double k1 = c.eb2 / d.D, k2 = c.eb2 / xLeast;
        ec = c.eb2;
        kappa = k1 + (t - 1) * (k2 - k1);
    } else {
        // Turning about the steel's tension limit, until the whole section is stretched to it.
        ec = c.eb2 + (t - 2) * (-kSteelStrainLimit - c.eb2);
        kappa = (ec + kSteelStrainLimit) / d.ds;
    }
    return {ec + kappa * d.cornerDot, -kappa * d.nz, -kappa * d.ny};
}

double ChainEnd(const ChainDirection& d) {
    return HasTensionLimit(d) ? 3.0 : 2.0;
}

}  // namespace vertan
