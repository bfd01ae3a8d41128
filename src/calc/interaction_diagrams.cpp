#include "calc/interaction_diagrams.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>

#include "calc/column_check.h"
#include "calc/fixed_force_check.h"

namespace vertan {

namespace {

constexpr int kCoarseForces = 8;       // the first forces of the N–M curves, over (0, N_hi]
constexpr double kStartShare = 0.005;  // the N–M curves start at this share of their top
// The limit moments step a little with the compressed zone's 0.01 mm steps, so kmax at a fixed
// moment has small teeth along N; where kmax with the moment zero comes this close to 1, a tooth
// can leave a narrow gap, so intervals there are split down to the bracket.
constexpr double kGapMargin = 0.002;
constexpr int kCoarseAngles = 17;  // the first directions of the My–Mz curve
constexpr double kQuarterTurn = 1.5707963267948966;

// The largest t >= 0 with ensured(t), or -1 when t = 0 is not ensured. The ensured loads along
// each line the diagrams follow form one interval from zero: at a fixed N, kmax grows with each
// moment (through e0, and through kb the critical forces fall and the deflection factors grow),
// and a lost stability stays lost as the critical forces fall, so once a moment fails every
// larger one does. Bisection then finds the one boundary.
double Boundary(const std::function<bool(double)>& ensured, double scale, double precision) {
    if (!ensured(0.0)) return -1;
    double lo = 0;
    double hi = scale > 0 && std::isfinite(scale) ? scale : 1e6;
    for (int i = 0; ensured(hi); ++i) {
        lo = hi;
        hi *= 2;
        if (i > 64 || !std::isfinite(hi)) return lo;
    }
    while (hi - lo > precision * hi) {
        const double mid = lo + (hi - lo) / 2;
        (ensured(mid) ? lo : hi) = mid;
    }
    return lo;
}

// One axial force of the N–M curves: the boundary moment of each, -1 where none is ensured.
struct ForceSample {
    double N = 0;
    double M[2] = {-1, -1};            // N–My, N–Mz
    double k0[2] = {2, 2};             // kmax with the varied moment zero
    bool settled[2] = {false, false};  // the interval up to the next sample needs no more
};

ForceSample SampleAt(const CheckInputs& in, double N, double precision) {
    ForceSample s;
    s.N = N;
    const std::optional<FixedForceCheck> f = FixedForceCheck::At(in, N);
    if (!f) return s;
    const double My0 = in.loads.My, Mz0 = in.loads.Mz;
    s.k0[0] = f->Judge(0, Mz0).kmax;
    s.k0[1] = f->Judge(My0, 0).kmax;
    s.M[0] = Boundary([&](double t) { return f->Judge(t, Mz0).ensured; }, f->M_maxY(), precision);
    s.M[1] = Boundary([&](double t) { return f->Judge(My0, t).ensured; }, f->M_maxZ(), precision);
    return s;
}

// The samples at the forces, on the control's threads; empty when stopped.
std::vector<ForceSample> SampleForces(const CheckInputs& in, const std::vector<double>& forces,
                                      const DiagramControl& control, double precision) {
    std::vector<ForceSample> out(forces.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < forces.size(); i = next++) {
            if (control.stop.stop_requested()) return;
            out[i] = SampleAt(in, forces[i], precision);
        }
    };
    {
        const int threads = std::clamp(control.threads, 1, static_cast<int>(forces.size()));
        std::vector<std::jthread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
    }
    if (control.stop.stop_requested()) return {};
    return out;
}

bool Ensured(const ForceSample& s, int c) {
    return s.M[c] >= 0;
}

class ForceCurves {
  public:
    ForceCurves(const CheckInputs& in, const DiagramControl& control, const DiagramAccuracy& acc)
        : in_(in), control_(control), acc_(acc) {}

    // False when stopped.
    bool Run(double N_hi) {
        for (int extension = 0; extension < 4; ++extension) {
            std::vector<double> forces;
            for (int k = 1; k <= kCoarseForces; ++k) forces.push_back(N_hi * k / kCoarseForces);
            if (!Add(forces)) return false;
            // Still ensured at the last force: the curves go on above it.
            if (!Ensured(samples_.back(), 0) && !Ensured(samples_.back(), 1)) break;
            samples_.clear();
            N_hi *= 2;
        }
        std::vector<double> starts;
        for (int c = 0; c < 2; ++c) {
            top_[c] = -1;
            for (const ForceSample& s : samples_)
                if (Ensured(s, c)) top_[c] = s.N;
            start_[c] = top_[c] * kStartShare;
            if (top_[c] > 0) starts.push_back(start_[c]);
        }
        if (!Add(starts)) return false;
        while (true) {
            std::vector<double> mids = Midpoints();
            if (mids.empty()) return true;
            if (!Add(mids)) return false;
        }
    }

    void Fill(DiagramCurve& curve, int c) const {
        if (top_[c] < 0) {
            curve.error = "Нет продольной силы, при которой прочность обеспечена";
            return;
        }
        std::vector<DiagramPoint> piece;
        for (const ForceSample& s : samples_) {
            if (s.N < start_[c]) continue;
            if (Ensured(s, c)) {
                piece.push_back({s.N, s.M[c]});
            } else if (!piece.empty()) {
                curve.pieces.push_back(std::move(piece));
                piece.clear();
            }
        }
        if (!piece.empty()) curve.pieces.push_back(std::move(piece));
    }

    int checks() const { return checks_; }

  private:
    bool Add(const std::vector<double>& forces) {
        if (forces.empty()) return true;
        checks_ += static_cast<int>(forces.size());
        ++rounds_;
        std::vector<ForceSample> added = SampleForces(in_, forces, control_, acc_.vertex);
        if (added.empty()) return false;
        for (ForceSample& s : added) {
            auto at = std::lower_bound(samples_.begin(), samples_.end(), s.N,
                                       [](const ForceSample& a, double N) { return a.N < N; });
            if (at != samples_.end() && at->N == s.N) continue;
            // A midpoint close enough to its chord settles both halves.
            if (at != samples_.begin() && at != samples_.end()) {
                ForceSample& a = *(at - 1);
                const ForceSample& b = *at;
                for (int c = 0; c < 2; ++c) {
                    const double tolerance = acc_.chord * Largest(c);
                    const bool clear = Ensured(a, c) && Ensured(s, c) && Ensured(b, c) &&
                                       std::max({a.k0[c], s.k0[c], b.k0[c]}) < 1 - kGapMargin;
                    const bool smooth =
                        clear && std::fabs(s.M[c] - (a.M[c] + b.M[c]) / 2) <= tolerance;
                    // Otherwise a half whose ends differ by less than the tolerance holds no
                    // step: the boundary between is monotone but for teeth smaller than that.
                    a.settled[c] = smooth || (clear && std::fabs(s.M[c] - a.M[c]) <= tolerance);
                    s.settled[c] = smooth || (clear && std::fabs(b.M[c] - s.M[c]) <= tolerance);
                }
            }
            samples_.insert(at, s);
        }
        return true;
    }

    double Largest(int c) const {
        double m = 0;
        for (const ForceSample& s : samples_) m = std::max(m, s.M[c]);
        return m;
    }

    // The middles of the intervals one of the curves still needs split.
    std::vector<double> Midpoints() const {
        std::vector<double> mids;
        for (size_t i = 0; i + 1 < samples_.size(); ++i) {
            const ForceSample& a = samples_[i];
            const ForceSample& b = samples_[i + 1];
            bool split = false;
            for (int c = 0; c < 2 && !split; ++c) {
                if (top_[c] < 0 || a.N < start_[c] || a.settled[c]) continue;
                if (b.N - a.N <= acc_.bracket * top_[c]) continue;
                // Both ends outside the curve: a gap, or above the top.
                if (!Ensured(a, c) && !Ensured(b, c)) continue;
                split = true;
            }
            if (split) mids.push_back(a.N + (b.N - a.N) / 2);
        }
        return mids;
    }

    const CheckInputs& in_;
    const DiagramControl& control_;
    const DiagramAccuracy& acc_;
    std::vector<ForceSample> samples_;  // by N
    double top_[2] = {-1, -1}, start_[2] = {0, 0};
    int checks_ = 0, rounds_ = 0;
};

DiagramPoint Along(double angle, double t) {
    if (angle <= 0) return {t, 0};
    if (angle >= kQuarterTurn) return {0, t};
    return {t * std::cos(angle), t * std::sin(angle)};
}

double OffChord(const DiagramPoint& a, const DiagramPoint& m, const DiagramPoint& b) {
    const double dx = b.a - a.a, dy = b.b - a.b;
    const double length = std::hypot(dx, dy);
    if (length == 0) return std::hypot(m.a - a.a, m.b - a.b);
    return std::fabs(dx * (m.b - a.b) - dy * (m.a - a.a)) / length;
}

class MomentCurve {
  public:
    MomentCurve(const FixedForceCheck& f, const DiagramControl& control, const DiagramAccuracy& acc)
        : f_(f), control_(control), acc_(acc) {}

    // False when stopped.
    bool Run(std::vector<DiagramPoint>& points) {
        std::vector<double> angles;
        std::vector<DiagramPoint> first;
        for (int k = 0; k < kCoarseAngles; ++k) {
            angles.push_back(kQuarterTurn * k / (kCoarseAngles - 1));
            first.push_back(At(angles.back()));
            largest_ = std::max({largest_, first.back().a, first.back().b});
        }
        points.push_back(first.front());
        for (size_t k = 0; k + 1 < angles.size(); ++k) {
            if (!Refine(angles[k], first[k], angles[k + 1], first[k + 1], points)) return false;
            points.push_back(first[k + 1]);
        }
        return true;
    }

  private:
    DiagramPoint At(double angle) const {
        const double c = angle <= 0 ? 1 : angle >= kQuarterTurn ? 0 : std::cos(angle);
        const double s = angle <= 0 ? 0 : angle >= kQuarterTurn ? 1 : std::sin(angle);
        const double scale = std::max(f_.M_maxY(), f_.M_maxZ());
        const double r =
            Boundary([&](double t) { return f_.Judge(t * c, t * s).ensured; }, scale, acc_.vertex);
        return Along(angle, std::max(r, 0.0));
    }

    // Adds the points strictly between a and b.
    bool Refine(double aAngle, const DiagramPoint& a, double bAngle, const DiagramPoint& b,
                std::vector<DiagramPoint>& points) {
        if (control_.stop.stop_requested()) return false;
        if (bAngle - aAngle <= acc_.bracket * kQuarterTurn) return true;
        const double mAngle = aAngle + (bAngle - aAngle) / 2;
        const DiagramPoint m = At(mAngle);
        if (OffChord(a, m, b) > acc_.chord * largest_) {
            if (!Refine(aAngle, a, mAngle, m, points)) return false;
            points.push_back(m);
            return Refine(mAngle, m, bAngle, b, points);
        }
        points.push_back(m);
        return true;
    }

    const FixedForceCheck& f_;
    const DiagramControl& control_;
    const DiagramAccuracy& acc_;
    double largest_ = 0;
};

void FillMomentCurve(const CheckInputs& in, const DiagramControl& control,
                     const DiagramAccuracy& acc, InteractionDiagrams& d) {
    DiagramCurve& curve = d.myMz;
    curve.held = in.loads.Nx;
    if (!(in.loads.Nx > 0)) {
        curve.error = "Продольная сила равна нулю — эксцентриситеты M/N не определены";
        return;
    }
    std::string why;
    const std::optional<FixedForceCheck> f = FixedForceCheck::At(in, in.loads.Nx, &why);
    if (!f) {
        curve.error = why;
        return;
    }
    if (!f->Judge(0, 0).ensured) {
        curve.error =
            "При заданной продольной силе прочность не обеспечена и без изгибающих "
            "моментов";
        return;
    }
    std::vector<DiagramPoint> points;
    if (!MomentCurve(*f, control, acc).Run(points)) {
        d.cancelled = true;
        return;
    }
    curve.pieces.push_back(std::move(points));
}

}  // namespace

InteractionDiagrams ComputeInteractionDiagrams(const CheckInputs& in, const DiagramControl& control,
                                               const DiagramAccuracy& accuracy) {
    InteractionDiagrams d;
    d.nMy.held = in.loads.Mz;
    d.nMz.held = in.loads.My;
    // The run checks do not depend on the loads: one check at a small force tells them, and
    // the ultimate force that bounds the forces to try.
    CheckInputs probe = in;
    probe.loads = CheckLoads{1000, 0, 0};
    probe.described = nullptr;
    CheckResult r;
    try {
        r = RunColumnCheck(probe);
    } catch (const std::exception& e) {
        d.error = e.what();
        return d;
    }
    if (!r.RunValid) {
        d.error = RunCheckMessage(r.failedChecks.front());
        return d;
    }
    ForceCurves forces(in, control, accuracy);
    if (!forces.Run(r.N_ult())) {
        d.cancelled = true;
        return d;
    }
    d.forceChecks = forces.checks() + 2;
    forces.Fill(d.nMy, 0);
    forces.Fill(d.nMz, 1);
    FillMomentCurve(in, control, accuracy, d);
    return d;
}

}  // namespace vertan
