#include "studies/zone_not_found.h"

#include <algorithm>
#include <cmath>

#include "model/design_limits.h"

namespace vertan {

// The obtained height rises with N at h0 (1 − xi_R) / denominator. The denominator holds
// h0 Rb b (1 − xi_R), Ry Ast (the whole steel section is in tension or compression) and the
// bars the neutral line does not cut, each at Rs or Rsc; the rate grows with h0 ≤ D.
double ObtainedHeightRateBound(const AxisSection& a, double xi_R) {
    double Ast = 0;
    for (const PlateRect& r : a.plates) {
        if (!(r.w >= 0 && r.t1 >= 0 && r.t2 >= r.t1 && r.t2 <= a.D)) return 0;
        Ast += r.w * (r.t2 - r.t1);
    }
    // the most bars one depth can cut: they all lie within a bar diameter of the shallowest
    size_t cut = 0;
    for (const double ti : a.barDepths) {
        if (!(ti >= 0 && ti <= a.D)) return 0;
        size_t near = 0;
        for (const double tj : a.barDepths) near += tj >= ti && tj - ti < a.da ? 1 : 0;
        cut = std::max(cut, near);
    }
    const bool bounded = a.D > 0 && a.W > 0 && a.Rb > 0 && a.Ry >= 0 && a.Rs >= 0 && a.Rsc >= 0 &&
                         a.Fs >= 0 && a.da >= 0 && xi_R >= 0 && xi_R < 1;
    if (!bounded) return 0;
    const double bars =
        std::min(a.Rs, a.Rsc) * a.Fs * static_cast<double>(a.barDepths.size() - cut);
    const double rate = a.D * (1 - xi_R) / (a.D * a.Rb * a.W * (1 - xi_R) + a.Ry * Ast + bars);
    // room for the roundings of the scan's own arithmetic
    return std::isfinite(rate) ? rate * (1 + 1e-6) : 0;
}

bool ZoneNotFound(const PassHeight& h) {
    return h.method2 && h.delta > limits::kMaxHeightDelta;
}

double NotFoundReach(const PassHeight& h, const PassHeight& other, double rate) {
    if (!(rate > 0) || !ZoneNotFound(h) || !other.method2) return 0;
    return (h.delta - limits::kMaxHeightDelta) / rate;
}

bool NotFoundThroughout(const PassHeight& a, const PassHeight& b, double width, double rate) {
    if (!(rate > 0) || !ZoneNotFound(a) || !ZoneNotFound(b)) return false;
    return NotFoundReach(a, b, rate) + NotFoundReach(b, a, rate) >= width ||
           rate * width < a.delta + b.delta;
}

}  // namespace vertan
