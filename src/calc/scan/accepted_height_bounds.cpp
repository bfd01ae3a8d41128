// The accepted-height scan keeps the depth xi whose delta |xz(xi) − xi| is the least. A
// bisection finds two neighbouring scan depths where xz − xi changes sign; the smaller of
// their deltas, δ, bounds the least delta from above. The depths above and below are then
// taken in chunks that double in width: over a chunk [s, e] every zone sum moves one way with
// the depth (bars and plate slices only leave the tensioned side and only join the compressed
// one), so the sums at s and e bound those inside, and so bound xz over the chunk. A chunk
// where xz − xi stays beyond ±δ cannot hold the kept depth; the others, a few around the
// crossing as a rule, bound the height obtained there.
#include "calc/scan/accepted_height_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "calc/axis_zoning.h"
#include "calc/scan/scan_depths.h"
#include "util/errors.h"

namespace vertan {

namespace {

// The first chunk on either side of the crossing is this deep, mm; each next one twice as deep.
constexpr double kFirstChunk = 0.5;
// A chunk that may hold the kept depth is halved down to a step of the scan, whose depths are
// then computed; after this many halvings the bounds are given up as too costly (a zone sum
// that jumps far near the crossing, where the least delta stays large).
constexpr double kFinestChunk = 0.01;
constexpr int kMostSplits = 150;

// The sums of the obtained-height formula at one zoning.
struct FormulaSums {
    double tensioned = 0;  // Ry·Ast,t + Rs·As,t
    double S = 0;          // first moment of the tensioned resistance about the far face
    double numerator = 0;  // the formula's numerator without h0
    double rest = 0;       // its denominator without h0·Rb·b·(1 − xi_R)
    double plates = 0;     // Ast,c + Ast,t
    double As_c = 0, As_t = 0;
};

FormulaSums SumsAt(const AxisSection& a, double t, double Nx, double xi_R) {
    const Zoning z = ZoneAt(a, t);
    FormulaSums f;
    f.tensioned = a.Ry * z.Ast_t + a.Rs * z.As_t;
    f.S = z.S;
    f.numerator =
        f.tensioned * (1 + xi_R) + (Nx - (a.Ry - a.Rb) * z.Ast_c - a.Rsc * z.As_c) * (1 - xi_R);
    f.plates = z.Ast_c + z.Ast_t;
    f.As_c = z.As_c;
    f.As_t = z.As_t;
    f.rest = a.Rsc * z.As_c + a.Ry * f.plates + a.Rs * z.As_t;
    return f;
}

// Every sum moves one way with the depth only when each element's resistance and lever are
// not negative, compressed steel takes at least the concrete's strength, and xi_R < 1.
bool SumsMoveOneWay(const AxisSection& a, double xi_R) {
    if (!(a.Rb >= 0 && a.Rs >= 0 && a.Rsc >= 0 && a.Ry >= a.Rb && a.Fs >= 0 && a.W >= 0 &&
          a.da >= 0 && xi_R >= -1 && xi_R < 1 && a.D > 0))
        return false;
    for (const double ti : a.barDepths)
        if (!(ti >= 0 && ti <= a.D)) return false;
    for (const PlateRect& r : a.plates)
        if (!(r.t1 >= 0 && r.t1 <= r.t2 && r.t2 <= a.D && r.w >= 0)) return false;
    return true;
}

class KeptHeightBounder {
  public:
    KeptHeightBounder(const AxisSection& a, double Nx, double xi_R)
        : a_(a), Nx_(Nx), xi_R_(xi_R), depths_(ScanDepths::Get()) {
        deepestCentroid_ = 0;
        for (const double ti : a.barDepths) deepestCentroid_ = std::max(deepestCentroid_, ti);
        for (const PlateRect& r : a.plates) deepestCentroid_ = std::max(deepestCentroid_, r.t2);
        tolerance_ = 1e-7 * (a.D + 1);
    }

    std::optional<HeightRange> Run() {
        const std::size_t count = depths_.FirstAbove(a_.D);  // the depths 0 … D
        if (count < 2) return std::nullopt;
        // The crossing of xz − xi, between depths lo and lo + 1.
        std::size_t lo = 0, hi = count - 1;
        double atLo = Difference(lo), atHi = Difference(hi);
        if (!(atLo >= 0 && atHi < 0)) return std::nullopt;
        // False position, halving the kept end's difference when one end stays (Illinois):
        // xz − xi runs nearly straight between zone changes, so a few steps find the crossing.
        const double resolution = kFirstChunk / 4;
        int keptSide = 0;
        while (hi - lo > 1 && depths_.At(hi) - depths_.At(lo) > resolution) {
            const double share = atLo / (atLo - atHi);
            std::size_t mid = lo + static_cast<std::size_t>(share * static_cast<double>(hi - lo));
            mid = std::clamp(mid, lo + 1, hi - 1);
            const double atMid = Difference(mid);
            if (atMid >= 0) {
                lo = mid;
                atLo = atMid;
                if (keptSide == 1) atHi /= 2;
                keptSide = 1;
            } else {
                hi = mid;
                atHi = atMid;
                if (keptSide == -1) atLo /= 2;
                keptSide = -1;
            }
        }
        if (!(least_ <= a_.D)) return std::nullopt;
        const double last = depths_.At(count - 1);
        const double crossing = depths_.At(lo);
        range_ = {std::numeric_limits<double>::infinity(),
                  -std::numeric_limits<double>::infinity()};
        // Upwards from the crossing, then downwards; neighbouring chunks share their zonings.
        const FormulaSums atCrossing = SumsAt(a_, crossing, Nx_, xi_R_);
        FormulaSums below = atCrossing;
        for (double s = crossing, width = kFirstChunk; s < last; width *= 2) {
            const double e = std::min(last, s + width);
            const FormulaSums above = SumsAt(a_, e, Nx_, xi_R_);
            if (!Chunk(s, e, below, above)) return std::nullopt;
            s = e;
            below = above;
        }
        FormulaSums above = atCrossing;
        for (double e = crossing, width = kFirstChunk; e > 0; width *= 2) {
            const double s = std::max(0.0, e - width);
            const FormulaSums at_s = SumsAt(a_, s, Nx_, xi_R_);
            if (!Chunk(s, e, at_s, above)) return std::nullopt;
            e = s;
            above = at_s;
        }
        if (!(range_.lo <= range_.hi)) return std::nullopt;
        return HeightRange{range_.lo - tolerance_, range_.hi + tolerance_};
    }

  private:
    // The height obtained at depth k as the scan computes it; its delta is offered as a bound
    // on the least.
    double ObtainedAt(std::size_t k) {
        const double t = depths_.At(k);
        const Zoning z = ZoneAt(a_, t);
        const double xz = zoning::ObtainedHeight(a_, z, a_.D - z.at, Nx_, xi_R_);
        least_ = std::min(least_, std::fabs(xz - t));
        return xz;
    }
    double Difference(std::size_t k) { return ObtainedAt(k) - depths_.At(k); }

    static double Formula(double h0, double numerator, double A, double rest) {
        return h0 * numerator / (h0 * A + rest);
    }

    // Bounds xz over the depths [s, e] and widens the range by them unless the chunk cannot
    // hold the kept depth; false when they cannot be told.
    bool Chunk(double s, double e, const FormulaSums& at_s, const FormulaSums& at_e) {
        // The centroid of the tensioned side, from the far face: its moment and resistance only
        // fall with the depth, and it lies no deeper than the deepest element nor above s.
        double centroidLo = a_.D - deepestCentroid_, centroidHi = a_.D - s;
        if (at_s.tensioned == 0) {
            centroidLo = centroidHi = 0;  // nothing in tension anywhere in the chunk
        } else if (at_e.tensioned > 0) {
            centroidLo = std::max(centroidLo, at_e.S / at_s.tensioned);
            centroidHi = std::min(centroidHi, at_s.S / at_e.tensioned);
        } else {
            centroidLo = 0;  // the tensioned side empties within the chunk
        }
        const double h0Lo = a_.D - centroidHi, h0Hi = a_.D - centroidLo;
        const double restLo =
            a_.Rsc * at_s.As_c + a_.Ry * std::min(at_s.plates, at_e.plates) + a_.Rs * at_e.As_t;
        const double restHi =
            a_.Rsc * at_e.As_c + a_.Ry * std::max(at_s.plates, at_e.plates) + a_.Rs * at_s.As_t;
        const double A = a_.Rb * a_.W * (1 - xi_R_);
        if (!(h0Lo >= 0 && restLo >= 0 && h0Lo * A + restLo > 0)) return false;
        // xz = h0·n / (h0·A + rest) grows with n; with n ≥ 0 it grows with h0 and falls with
        // rest, with n < 0 the other way round.
        const double nHi = at_s.numerator, nLo = at_e.numerator;
        const double most =
            nHi >= 0 ? Formula(h0Hi, nHi, A, restLo) : Formula(h0Lo, nHi, A, restHi);
        const double least =
            nLo >= 0 ? Formula(h0Lo, nLo, A, restHi) : Formula(h0Hi, nLo, A, restLo);
        if (!std::isfinite(most) || !std::isfinite(least)) return false;
        const double margin = least_ + tolerance_;
        if (most - s < -margin || least - e > margin) return true;  // every delta above δ
        if (e - s > kFinestChunk) {
            // Too coarse to tell: its halves are bounded closer.
            if (++splits_ > kMostSplits) return false;
            const double mid = s + (e - s) / 2;
            const FormulaSums at_mid = SumsAt(a_, mid, Nx_, xi_R_);
            return Chunk(s, mid, at_s, at_mid) && Chunk(mid, e, at_mid, at_e);
        }
        // A step or two of the scan: its depths are computed as the scan computes them.
        for (std::size_t k = depths_.FirstAtLeast(s); k < depths_.FirstAbove(e); ++k) {
            const double xz = ObtainedAt(k);
            if (std::fabs(xz - depths_.At(k)) <= least_ + tolerance_) {
                range_.lo = std::min(range_.lo, xz);
                range_.hi = std::max(range_.hi, xz);
            }
        }
        return true;
    }

    const AxisSection& a_;
    const double Nx_, xi_R_;
    const ScanDepths& depths_;
    double deepestCentroid_ = 0;
    double tolerance_ = 0;
    double least_ = std::numeric_limits<double>::infinity();
    int splits_ = 0;
    HeightRange range_;
};

}  // namespace

std::optional<HeightRange> KeptHeightRange(const AxisSection& a, double Nx, double xi_R) {
    if (!SumsMoveOneWay(a, xi_R)) return std::nullopt;
    try {
        return KeptHeightBounder(a, Nx, xi_R).Run();
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

}  // namespace vertan
