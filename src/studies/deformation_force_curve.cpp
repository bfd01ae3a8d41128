// The N–M curves of the deformation diagrams. At one axial force the held moment fixes one
// eccentricity and its deflection factor; as the other moment grows from zero, its eccentricity
// stays at the accidental floor and then grows, and the design forces move outwards in both
// moments (η grows with e0). Where that path of design moments leaves the ultimate surface's cut
// at N is the boundary: it is found as the direction of the neutral line whose limit plane at N
// lies on the path, and the moment is read back from the eccentricity there. Where the path's
// start (the floor) is already outside, no moment at all is ensured at that force.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "calc/deformation_chain.h"
#include "calc/deformation_slice.h"
#include "studies/deformation_curves.h"
#include "util/root_finding.h"

namespace vertan {

namespace {

struct ForceSample {
    double N = 0;
    double M = 0;             // the largest moment ensured, N·mm
    double margin = -1;       // e0 at the boundary over its accidental floor, less 1: ≥ 0 ensured
    double phi = -1, t = -1;  // the boundary's limit plane, a start for the forces nearby
    bool ensured() const { return margin >= 0; }
};

class ForceCurveTracer {
  public:
    ForceCurveTracer(CurveContext& c, Axis varied, double held)
        : c_(c), varied_(varied), fixed_(varied == Axis::Y ? Axis::Z : Axis::Y), held_(held) {
        // The pure-moment end of the varied moment's design component, and the other's.
        phiU_ = varied == Axis::Z ? 1.0 : 0.0;
        phiV_ = 1 - phiU_;
        symmetric_ = SymmetricSection(c.section);
    }

    // The boundary at N, where the path's start (the floor of the varied eccentricity) is
    // inside the cut; a sample where it is not ensures nothing. Only a section whose bars lie
    // off its centre needs the look: its cut is off the origin, so the path may enter it from
    // outside (near the top of the curve), and then only a stretch of moments above the floor
    // is ensured, which the curve leaves out.
    ForceSample At(double N, const ForceSample* near, double phiGuess = -1, double tGuess = -1) {
        ForceSample r = Boundary(N, near, phiGuess, tGuess);
        if (symmetric_ || !r.ensured()) return r;
        const double eFix = std::max(c_.loads.Accidental(fixed_), held_ / N);
        const double eVar = c_.loads.Accidental(varied_);
        const double u = N * eVar * c_.loads.Eta(fixed_, N, eFix);
        const double v = N * eFix * c_.loads.Eta(varied_, N, eVar);
        UltimateSlice slice(c_.section, N, r.t);
        const bool holds = varied_ == Axis::Z ? slice.Holds(u, v) : slice.Holds(v, u);
        c_.resultants += slice.resultants();
        if (!holds) r.margin = -1;
        return r;
    }

  private:
    // The boundary at N. `guess`: the direction and chain position of the boundary's plane
    // expected there (from the forces either side), or a sample nearby.
    ForceSample Boundary(double N, const ForceSample* near, double phiGuess, double tGuess) {
        ForceSample r;
        r.N = N;
        const double eFix = std::max(c_.loads.Accidental(fixed_), held_ / N);
        const double etaFix = c_.loads.Eta(fixed_, N, eFix);
        if (!std::isfinite(etaFix)) return r;
        if (phiGuess < 0 && near) phiGuess = near->phi, tGuess = near->t;
        if (phiGuess >= 0 && tGuess >= 0) {
            double phi = phiGuess, t = tGuess, e = 0;
            if (Newton(N, eFix, etaFix, phi, t, e)) {
                r.phi = phi;
                r.t = t;
                r.M = N * e;
                r.margin = e / c_.loads.Accidental(varied_) - 1;
                return r;
            }
        }
        UltimateSlice slice(c_.section, N, near ? near->t : -1);
        // The last direction found inside, with its eccentricity and chain position: the
        // root is told by the side of the last evaluation, not by evaluating it again (a
        // second search along the chain may end a few bits elsewhere).
        double insidePhi = -1, insideE = 0, insideT = -1;
        // > 0 where the cut lies beyond the path of design moments in the held moment's
        // component: at that varied component the path is still inside.
        const auto beyond = [&](double phi) {
            SectionForces f;
            if (!slice.At(phi, f)) return std::numeric_limits<double>::quiet_NaN();
            const double u = varied_ == Axis::Z ? f.My : f.Mz;
            const double v = varied_ == Axis::Z ? f.Mz : f.My;
            const double e = std::max(0.0, u) / (N * etaFix);
            const double eta = c_.loads.Eta(varied_, N, e);
            if (!std::isfinite(eta)) return -std::numeric_limits<double>::infinity();
            const double h = v - N * eFix * eta;
            if (h > 0) insidePhi = phi, insideE = e, insideT = slice.lastT();
            return h;
        };
        double a = phiV_, fa = 0, b = phiU_, fb = 0;
        bool bracketed = false;
        if (near && near->phi >= 0) {
            // From the neighbour's direction, in growing steps the way the sign tells.
            double p = near->phi, fp = beyond(p);
            if (std::isnan(fp)) return Done(slice, r);
            const double towards = fp > 0 ? phiU_ : phiV_;
            double h = 0.004;
            for (int i = 0; i < 10 && !bracketed; ++i, h *= 2) {
                const double q = p + std::clamp(towards - p, -h, h);
                if (q == p) break;
                const double fq = beyond(q);
                if (std::isnan(fq)) return Done(slice, r);
                if ((fq > 0) != (fp > 0)) {
                    a = fp > 0 ? p : q, fa = fp > 0 ? fp : fq;
                    b = fp > 0 ? q : p, fb = fp > 0 ? fq : fp;
                    bracketed = true;
                }
                p = q, fp = fq;
            }
        }
        if (!bracketed) {
            fa = beyond(a);
            // The held moment alone, with nothing of the other, is beyond the cut.
            if (!(fa > 0)) return Done(slice, r);
            fb = beyond(b);
            if (std::isnan(fb)) return Done(slice, r);
            if (fb > 0) {
                // A section whose bars lie off its centre may carry the held component at the
                // varied moment's own end: search a little past it.
                b += phiU_ > phiV_ ? 0.5 : -0.5;
                fb = beyond(b);
                if (!(fb <= 0)) return Done(slice, r);
            }
        }
        // The root is the bracket's inner end, the last point found inside.
        IllinoisRoot(beyond, a, fa, b, fb, 1e-12);
        r.phi = insidePhi;
        r.t = insideT;
        r.M = N * insideE;
        r.margin = insideE / c_.loads.Accidental(varied_) - 1;
        return Done(slice, r);
    }

    // Newton's method on the direction and the chain position together: the limit plane that
    // carries N and lies on the path. False when it does not settle within a few steps (near a
    // bend of the chain, or from a start too far), and the nested searches take over.
    bool Newton(double N, double eFix, double etaFix, double& phi, double& t, double& e) {
        const DeformationSection& s = c_.section;
        const double scaleN = s.concrete.Rb * s.B * s.H, scaleM = scaleN * (s.H + s.B) / 4;
        const auto misfit = [&](double p, double x, double& f1, double& f2, double& eOut) {
            const ChainDirection d = ChainDirectionAt(s, p);
            if (!(x >= 0 && x <= ChainEnd(d))) return false;
            const SectionForces f = Resultant(s, ChainPlane(s, d, x));
            ++c_.resultants;
            const double u = varied_ == Axis::Z ? f.My : f.Mz;
            const double v = varied_ == Axis::Z ? f.Mz : f.My;
            eOut = std::max(0.0, u) / (N * etaFix);
            const double eta = c_.loads.Eta(varied_, N, eOut);
            if (!std::isfinite(eta)) return false;
            f1 = (f.N - N) / scaleN;
            f2 = (v - N * eFix * eta) / scaleM;
            return std::isfinite(f1 + f2);
        };
        constexpr double kStep = 1e-7;
        for (int i = 0; i < 8; ++i) {
            double f1, f2, a1, a2, b1, b2, ignored;
            if (!misfit(phi, t, f1, f2, e)) return false;
            if (std::fabs(f1) < 1e-12 && std::fabs(f2) < 1e-12)
                // Only a plane whose varied moment is positive lies on the path; a root in
                // another quadrant is left to the nested searches.
                return e > 0 && phi > -0.5 && phi < 1.5;
            const double end = ChainEnd(ChainDirectionAt(s, phi));
            const double ht = t + kStep <= end ? kStep : -kStep;
            if (!misfit(phi + kStep, t, a1, a2, ignored) || !misfit(phi, t + ht, b1, b2, ignored))
                return false;
            const double j11 = (a1 - f1) / kStep, j21 = (a2 - f2) / kStep;
            const double j12 = (b1 - f1) / ht, j22 = (b2 - f2) / ht;
            const double det = j11 * j22 - j12 * j21;
            if (!(std::fabs(det) > 0)) return false;
            const double dphi = (-f1 * j22 + f2 * j12) / det, dt = (-j11 * f2 + j21 * f1) / det;
            if (std::fabs(dphi) > 0.05 || std::fabs(dt) > 0.1) return false;
            phi += dphi;
            t += dt;
        }
        return false;
    }

    ForceSample Done(const UltimateSlice& slice, ForceSample r) {
        c_.resultants += slice.resultants();
        return r;
    }

    CurveContext& c_;
    Axis varied_, fixed_;
    double held_;
    double phiU_, phiV_;
    bool symmetric_ = true;
};

class ForceCurveBuilder {
  public:
    ForceCurveBuilder(CurveContext& c, Axis varied, double held)
        : c_(c), tracer_(c, varied, held) {}

    bool Stopped() {
        if (c_.stop.stop_requested()) c_.cancelled = true;
        return c_.cancelled;
    }

    PlaneDiagram Run(double held) {
        PlaneDiagram curve;
        curve.held = held;
        const DeformationSection& s = c_.section;
        const double Nmax = Resultant(s, {s.concrete.eb0, 0, 0}).N;
        ++c_.resultants;
        if (!(Nmax > 0) || !std::isfinite(Nmax)) {
            curve.error = "Нет продольной силы, при которой прочность обеспечена";
            return curve;
        }
        // The first round: evenly over (0, Nmax], and a few small forces below its first, where
        // a large held moment may leave an island of ensured forces.
        const int first = std::max(3, c_.accuracy.firstForces);
        std::vector<double> forces = {0.004 * Nmax, 0.02 * Nmax, 0.06 * Nmax};
        for (int k = 1; k <= first; ++k) forces.push_back(Nmax * k / first);
        std::sort(forces.begin(), forces.end());
        std::optional<ForceSample> near;
        for (const double N : forces) {
            samples_.push_back(tracer_.At(N, near ? &*near : nullptr));
            if (samples_.back().ensured()) near = samples_.back();
            if (Stopped()) return curve;
        }
        FindEdges();
        if (Stopped()) return curve;
        double top = 0;
        for (const ForceSample& x : samples_)
            if (x.ensured()) top = std::max(top, x.N);
        if (top == 0) {
            curve.error = "Нет продольной силы, при которой прочность обеспечена";
            return curve;
        }
        // The curve starts at a force small beside its top (N = 0 itself has no eccentricity).
        const auto firstEnsured = std::find_if(samples_.begin(), samples_.end(),
                                               [](const auto& x) { return x.ensured(); });
        if (firstEnsured->N > 0.005 * top) {
            const ForceSample start = tracer_.At(0.005 * top, &*firstEnsured);
            const auto at =
                std::lower_bound(samples_.begin(), samples_.end(), start.N,
                                 [](const ForceSample& x, double N) { return x.N < N; });
            samples_.insert(at, start);
        }
        FindEdges();
        if (Stopped()) return curve;
        Refine(top);
        if (Stopped()) return curve;
        std::vector<DiagramPoint> piece;
        for (const ForceSample& x : samples_) {
            if (x.ensured()) {
                // An edge found again from another side is the same vertex.
                if (piece.empty() || x.N - piece.back().a > 1e-9 * x.N) piece.push_back({x.N, x.M});
            } else if (!piece.empty()) {
                curve.pieces.push_back(std::move(piece));
                piece.clear();
            }
        }
        if (!piece.empty()) curve.pieces.push_back(std::move(piece));
        return curve;
    }

  private:
    // Between neighbours of which one is ensured and the other not, the force where the
    // boundary reaches the accidental floor (or the path leaves the cut at once).
    void FindEdges() {
        for (size_t i = 0; i + 1 < samples_.size(); ++i) {
            const ForceSample a = samples_[i], b = samples_[i + 1];
            if (a.ensured() == b.ensured() || b.N - a.N <= 3e-5 * b.N) continue;
            const ForceSample& in = a.ensured() ? a : b;
            const ForceSample& out = a.ensured() ? b : a;
            // The bracket's inner end is the last force found ensured.
            ForceSample edge = in;
            const auto margin = [&](double N) {
                const ForceSample x = tracer_.At(N, &edge);
                if (x.ensured()) edge = x;
                return x.ensured() && x.margin == 0 ? 1e-300 : x.margin;
            };
            // The margin of a force where nothing is ensured is −1 whatever the force.
            const double fIn = in.margin > 0 ? in.margin : 1e-300;
            IllinoisRoot(margin, in.N, fIn, out.N, out.margin, 1e-5 * in.N);
            if (edge.N == in.N) continue;
            samples_.insert(samples_.begin() + static_cast<long>(i) + 1, edge);
            ++i;
            if (Stopped()) return;
        }
    }

    // Splits every stretch whose midpoint lies off its chord by more than the chord share of
    // the largest moment; a stretch narrower than the bracket share of the force range stays.
    void Refine(double top) {
        double peak = 0;
        for (const ForceSample& x : samples_)
            if (x.ensured()) peak = std::max(peak, x.M);
        const double narrowest = c_.accuracy.bracket * top;
        for (size_t i = 0; i + 1 < samples_.size();) {
            const ForceSample a = samples_[i], b = samples_[i + 1];
            if (!a.ensured() || !b.ensured() || b.N - a.N < narrowest) {
                ++i;
                continue;
            }
            const bool guessed = a.phi >= 0 && b.phi >= 0;
            const ForceSample mid =
                tracer_.At((a.N + b.N) / 2, &a, guessed ? (a.phi + b.phi) / 2 : -1,
                           guessed ? (a.t + b.t) / 2 : -1);
            if (Stopped()) return;
            samples_.insert(samples_.begin() + static_cast<long>(i) + 1, mid);
            if (!mid.ensured()) {
                FindEdges();  // a gap between two ensured forces
                continue;
            }
            peak = std::max(peak, mid.M);
            // Off its chord: look again at both halves; on it: the midpoint is kept and the
            // stretch is settled.
            if (std::fabs(mid.M - (a.M + b.M) / 2) <= c_.accuracy.chord * peak) i += 2;
        }
    }

    CurveContext& c_;
    ForceCurveTracer tracer_;
    std::vector<ForceSample> samples_;
};

}  // namespace

PlaneDiagram TraceForceCurve(CurveContext& c, Axis varied, double held) {
    return ForceCurveBuilder(c, varied, held).Run(held);
}

}  // namespace vertan
