#include "calc/scan/obtained_height_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vertan {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Bounds Exactly(double x) {
    return {x, x};
}

Bounds operator+(Bounds x, Bounds y) {
    return {x.lo + y.lo, x.hi + y.hi};
}

Bounds operator-(Bounds x, Bounds y) {
    return {x.lo - y.hi, x.hi - y.lo};
}

// A product or a quotient of two intervals lies between the least and the greatest of the four
// made from their ends; nothing is known once one of them is NaN (or infinities meet).
template <typename Op>
inline Bounds FromEnds(Bounds x, Bounds y, Op op) {
    const double p0 = op(x.lo, y.lo), p1 = op(x.lo, y.hi), p2 = op(x.hi, y.lo), p3 = op(x.hi, y.hi);
    if (std::isnan(p0 + p1 + p2 + p3)) return {kNaN, kNaN};
    const double lo01 = p0 < p1 ? p0 : p1, lo23 = p2 < p3 ? p2 : p3;
    const double hi01 = p0 < p1 ? p1 : p0, hi23 = p2 < p3 ? p3 : p2;
    return {lo01 < lo23 ? lo01 : lo23, hi01 < hi23 ? hi23 : hi01};
}

Bounds operator*(Bounds x, Bounds y) {
    return FromEnds(x, y, [](double u, double v) { return u * v; });
}

Bounds operator/(Bounds x, Bounds y) {
    if (!(y.lo > 0 || y.hi < 0)) return {kNaN, kNaN};
    return FromEnds(x, y, [](double u, double v) { return u / v; });
}

// The sums of one zoning, as intervals.
struct ZoningBounds {
    Bounds Ast_t, Ast_c, As_t, As_c, S;
};

// The plates added to the bars' sums in their known zones, as CompleteZoning adds them.
ZoningBounds PlateSums(const AxisSection& a, const ZoneStretch& s, const BarSumBounds& bars,
                       Bounds t) {
    ZoningBounds z{Exactly(0), Exactly(0), Exactly(bars.As_t), Exactly(bars.As_c), bars.S};
    const Bounds D = Exactly(a.D), Ry = Exactly(a.Ry), two = Exactly(2);
    for (std::size_t p = 0; p < s.plates.size(); ++p) {
        const Bounds w = Exactly(a.plates[p].w), t1 = Exactly(a.plates[p].t1),
                     t2 = Exactly(a.plates[p].t2);
        switch (s.plates[p]) {
            case PlateZone::kTension:
                z.Ast_t = z.Ast_t + w * (t2 - t1);
                z.S = z.S + w * (t2 - t1) * Ry * (D - (t1 + t2) / two);
                break;
            case PlateZone::kSplit:
                z.Ast_t = z.Ast_t + w * (t2 - t);
                z.Ast_c = z.Ast_c + w * (t - t1);
                z.S = z.S + w * (t2 - t) * Ry * (D - (t + t2) / two);
                break;
            case PlateZone::kCompression:
                z.Ast_c = z.Ast_c + w * (t2 - t1);
                break;
        }
    }
    return z;
}

}  // namespace

bool Bounds::known() const {
    return std::isfinite(lo) && std::isfinite(hi);
}

BarSumBounds ExactBarSums(const Zoning& barSums) {
    return {.As_t = barSums.As_t, .As_c = barSums.As_c, .S = Exactly(barSums.S)};
}

BarDistances::BarDistances(const AxisSection& a, const BarCounts& counts) {
    const std::vector<double>& depths = counts.SortedDepths();
    sums_.reserve(depths.size() + 1);
    magnitudes_.reserve(depths.size() + 1);
    double sum = 0, magnitude = 0;
    sums_.push_back(sum);
    magnitudes_.push_back(magnitude);
    for (auto ti = depths.rbegin(); ti != depths.rend(); ++ti) {
        sums_.push_back(sum += a.D - *ti);
        magnitudes_.push_back(magnitude += std::fabs(a.D - *ti));
    }
}

BarSumBounds BarSumsFromCounts(const AxisSection& a, const BarCounts& counts,
                               const BarDistances& distances, const ZoneStretch& s) {
    const std::size_t m = s.bars.tensioned;
    BarSumBounds b{.As_t = counts.Area(m), .As_c = counts.Area(s.bars.compressed), .S = Exactly(0)};
    if (m == 0) return b;
    // S += Fs·Rs·(D − ti) for each bar in tension, in bar order. Exactly, that is Fs·Rs times
    // the sum of the distances; the distances summed from the deepest bar on, the terms
    // rounded, and the terms summed in bar order each stray from it by at most m units of
    // rounding of the sum of magnitudes (u for the rounding of each product), and the
    // centre below rounds once more.
    const double FsRs = a.Fs * a.Rs;
    const double centre = FsRs * distances.Sum(m);
    const double u = std::numeric_limits<double>::epsilon() / 2;
    const double n = static_cast<double>(m);
    const double radius = std::fabs(FsRs) * distances.Magnitude(m) * ((4 * n + 20) * u);
    b.S = {centre - radius, centre + radius};
    if (!b.S.known() || n * u > 1e-6) b.S = {kNaN, kNaN};
    return b;
}

Bounds ObtainedHeightBounds(const AxisSection& a, const ZoneStretch& s, const BarSumBounds& bars,
                            double tFirst, double tLast, double Nx, double xi_R) {
    const ZoningBounds z = PlateSums(a, s, bars, Bounds{tFirst, tLast});
    const Bounds Ry = Exactly(a.Ry), Rs = Exactly(a.Rs), Rsc = Exactly(a.Rsc), Rb = Exactly(a.Rb);
    // at = S / (Ry·Ast,t + Rs·As,t), and 0 where that is exactly zero
    const Bounds tensioned = Ry * z.Ast_t + Rs * z.As_t;
    const Bounds at = tensioned.lo == 0 && tensioned.hi == 0 ? Exactly(0) : z.S / tensioned;
    const Bounds h0 = Exactly(a.D) - at;
    const Bounds one = Exactly(1), xi = Exactly(xi_R);
    const Bounds numerator = (Ry * z.Ast_t + Rs * z.As_t) * (one + xi) +
                             (Exactly(Nx) - (Ry - Rb) * z.Ast_c - Rsc * z.As_c) * (one - xi);
    const Bounds denominator =
        h0 * Rb * Exactly(a.W) * (one - xi) + Rsc * z.As_c + Ry * (z.Ast_c + z.Ast_t) + Rs * z.As_t;
    return h0 * numerator / denominator;
}

}  // namespace vertan
