#include "studies/interaction_diagrams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "calc/axis_pass.h"
#include "calc/column_check.h"
#include "calc/eccentricities.h"
#include "model/design_limits.h"
#include "studies/fixed_force_check.h"
#include "studies/zone_not_found.h"
#include "util/worker_crew.h"

namespace vertan {

namespace {

// How the N–M curves are sampled: where they start, where a span is taken as straight, how a
// step or a gap is bracketed. In one record so that the search's tuning reads in one place.
struct ForceCurveTuning {
    double startShare = 0.005;  // the curves start at this share of their top
    int lowerForces = 6;        // halvings below a first round with no ensured force
    // The limit moments step a little with the compressed zone's 0.01 mm steps, so kmax at a
    // fixed moment has small teeth along N; where kmax with the moment zero comes this close to
    // 1, a tooth can leave a narrow gap, so there the forces lie a bracket apart.
    double gapMargin = 0.002;
    // A sample this close to either end of a span tells too little of its bend to settle it.
    double leastShare = 0.25;
    // A predicted step gets a pair of forces this share of the bracket either side of it, so a
    // good prediction brackets the step in one round.
    double stepShare = 0.45;
    // A step is predicted only in an interval wider than this many halves of that pair.
    double predictionRoom = 4;
    // The pair keeps this many halves of itself from the interval's ends, until the
    // predictions have missed `missesBeforeNarrowing` times; then the middle half at least
    // (the interval over `narrowedMargin` from each end), so the interval shrinks.
    double firstMargin = 1.5;
    int missesBeforeNarrowing = 2;
    double narrowedMargin = 4;
    // The height a pass ends with has teeth of a few scan steps along N; within this distance
    // of a bar edge (mm) it may cross the edge and back.
    double edgeTeeth = 0.05;
    // kmax with the moment zero drops by a few hundredths where the zones change; above the top
    // of a curve, a change of zones between two forces whose kmax there is this close to 1 may
    // leave an ensured island after it.
    double islandMargin = 0.1;
    // Close to kmax = 1 the forces are this share of the bracket apart.
    double fillShare = 0.95;
    // While the last force is still ensured or near it, forces are added over a range above it
    // twice the one before, up to this many times.
    int extensions = 4;
};

constexpr ForceCurveTuning kTuning{};

constexpr int kCoarseAngles = 17;  // the first directions of the My–Mz curve
constexpr double kQuarterTurn = 1.5707963267948966;

// How far a verdict is from failing: kmax and N / Ncr both fail above 1.
double Margin(const MomentVerdict& v) {
    return std::max(v.kmax, v.stability);
}

// The largest t >= 0 whose verdict is ensured, or -1 when t = 0 is not ensured, within
// `precision` of t. The ensured loads along each line the diagrams follow form one interval
// from zero: at a fixed N, kmax grows with each moment (through e0, and through kb the critical
// forces fall and the deflection factors grow), and a lost stability stays lost as the critical
// forces fall, so once a moment fails every larger one does. The bracket of that one boundary
// is narrowed where the line through its ends' kmax (or N / Ncr) reaches 1, the end that stayed
// twice in a row drawn halfway to 1 (so both ends close in), and halved wherever those values
// do not tell the verdict.
double Boundary(const std::function<MomentVerdict(double)>& judge, double scale, double precision) {
    const MomentVerdict atZero = judge(0.0);
    if (!atZero.ensured) return -1;
    double lo = 0, gLo = Margin(atZero);
    double hi = scale > 0 && std::isfinite(scale) ? scale : 1e6;
    MomentVerdict atHi = judge(hi);
    for (int i = 0; atHi.ensured; ++i) {
        lo = hi;
        gLo = Margin(atHi);
        hi *= 2;
        if (i > 64 || !std::isfinite(hi)) return lo;
        atHi = judge(hi);
    }
    double gHi = Margin(atHi);
    int stayed = 0;  // > 0: lo stayed that many times in a row; < 0: hi did
    // past this many steps only halving, which ends within a few dozen more whatever kmax does
    constexpr int kDrawnSteps = 40;
    for (int step = 0; hi - lo > precision * hi; ++step) {
        const double width = hi - lo;
        double t = lo + width / 2;
        if (step < kDrawnSteps && gLo <= 1 && gHi > 1 && std::isfinite(gHi - gLo)) {
            const double at = lo + (1 - gLo) / (gHi - gLo) * width;
            // no closer to an end than half the precision: the bracket shrinks, and closes
            // at once where the line was right
            const double room = 0.45 * precision * hi;
            if (width > 4 * room && std::isfinite(at)) t = std::clamp(at, lo + room, hi - room);
        }
        const MomentVerdict v = judge(t);
        const double g = Margin(v);
        const bool tells = v.ensured ? g <= 1 : g > 1;
        if (v.ensured) {
            lo = t;
            gLo = g;
            stayed = stayed < 0 ? stayed - 1 : -1;
        } else {
            hi = t;
            gHi = g;
            stayed = stayed > 0 ? stayed + 1 : 1;
        }
        if (!tells) {
            gLo = 2;  // halve from now on
        } else if (stayed >= 2) {
            gLo = 1 - (1 - gLo) / 2;
        } else if (stayed <= -2) {
            gHi = 1 + (gHi - 1) / 2;
        }
    }
    return lo;
}

// Where the compressed zone of one pass lies: which method gave it and how many bars its
// height leaves in tension and in compression, tested as the limit moment tests them. While
// it stays the same, the limit moment follows the height without a jump (a plate's share does
// not jump at its edges); where it changes, the limit moment steps.
struct ZoneKey {
    bool method2 = false;
    int tensioned = 0, compressed = 0;

    bool operator==(const ZoneKey&) const = default;
};

class AxisZones {
  public:
    AxisZones(const CheckInputs& in, Axis axis, double xi_R)
        : a_(MakeAxisSection(in, axis)), rateBound_(ObtainedHeightRateBound(a_, xi_R)) {
        for (double ti : a_.barDepths) {
            edges_.push_back(ti - a_.da / 2);
            edges_.push_back(ti + a_.da / 2);
        }
        std::sort(edges_.begin(), edges_.end());
    }

    double rateBound() const { return rateBound_; }

    ZoneKey KeyOf(const PassHeight& h) const {
        ZoneKey k;
        k.method2 = h.method2;
        for (double ti : a_.barDepths) {
            if (ti - a_.da / 2 >= h.x)
                ++k.tensioned;
            else if (h.x >= ti + a_.da / 2)
                ++k.compressed;
        }
        return k;
    }

    // The bar edge nearest to the height.
    double NearestEdge(double x) const {
        double nearest = INFINITY;
        for (double e : edges_)
            if (std::fabs(e - x) < std::fabs(nearest - x)) nearest = e;
        return nearest;
    }

    // The one bar edge strictly between the heights, if there is exactly one.
    std::optional<double> OnlyEdgeBetween(double x1, double x2) const {
        std::optional<double> found;
        for (double e : edges_)
            if (x1 < e && e < x2) {
                if (found && *found != e) return std::nullopt;
                found = e;
            }
        return found;
    }

  private:
    AxisSection a_;
    double rateBound_;
    std::vector<double> edges_;
};

// One axial force of the N–M curves: the boundary moment of each, -1 where none is ensured.
struct ForceSample {
    double N = 0;
    double M[2] = {-1, -1};  // N–My, N–Mz
    double k0[2] = {2, 2};   // kmax with the varied moment zero
    double end[2] = {2, 2};  // the larger of that kmax and N / Ncr there: ensured up to 1
    PassHeight height[2];    // about Y, about Z
    bool valid = false;      // the run checks passed: the compressed zone was found
    ZoneKey key[2];
    int predictions = 0;  // placed beside a step predicted this many times in a row
};

// `near`: the heights of the passes expected at N, 0 where not known.
ForceSample SampleAt(const CheckInputs& in, double N, const std::array<double, 2>& near,
                     double precision) {
    ForceSample s;
    s.N = N;
    const std::optional<FixedForceCheck> f = FixedForceCheck::At(in, N, nullptr, near[0], near[1]);
    if (!f) return s;
    s.valid = f->runValid();
    const double My0 = in.loads.My, Mz0 = in.loads.Mz;
    const MomentVerdict zero[2] = {f->Judge(0, Mz0), f->Judge(My0, 0)};
    for (int c = 0; c < 2; ++c) {
        s.k0[c] = zero[c].kmax;
        s.end[c] = std::max(zero[c].kmax, zero[c].stability);
    }
    s.M[0] = Boundary([&](double t) { return f->Judge(t, Mz0); }, f->M_maxY(), precision);
    s.M[1] = Boundary([&](double t) { return f->Judge(My0, t); }, f->M_maxZ(), precision);
    s.height[0] = f->heightY();
    s.height[1] = f->heightZ();
    return s;
}

bool Ensured(const ForceSample& s, int c) {
    return s.M[c] >= 0;
}

bool SameZones(const ForceSample& a, const ForceSample& b) {
    return a.key[0] == b.key[0] && a.key[1] == b.key[1];
}

double LimitingHeightOf(const CheckInputs& in) {
    StageOutput silent(nullptr, nullptr);
    return ComputeLimitingHeight(silent, in.materials).xi_R;
}

// A force to try and how many times in a row the step it is placed beside was predicted.
struct Probe {
    double N = 0;
    int predictions = 0;
};

class ForceCurves {
  public:
    ForceCurves(const CheckInputs& in, const DiagramControl& control, const DiagramAccuracy& acc,
                WorkerCrew& crew)
        : in_(in),
          control_(control),
          acc_(acc),
          crew_(crew),
          zones_{AxisZones(in, Axis::Y, LimitingHeightOf(in)),
                 AxisZones(in, Axis::Z, LimitingHeightOf(in))} {}

    // False when stopped. `aside` runs beside the first forces, on the crew. The first forces
    // lie over (0, N_hi].
    bool Run(double N_hi, const std::function<void()>& aside) {
        const int n = std::max(acc_.firstForces, 2);
        std::vector<Probe> forces;
        for (int k = 1; k <= n; ++k) forces.push_back({N_hi * k / n});
        if (!Add(forces, aside)) return false;
        // Still ensured at the last force, or close enough to it that a change of zones above
        // may bring kmax below 1 again: the forces go on above it, each range twice the last.
        for (int extension = 0; extension < kTuning.extensions && GoesOnAbove(samples_.back());
             ++extension) {
            forces.clear();
            for (int k = 1; k <= n; ++k) forces.push_back({N_hi + N_hi * k / n});
            N_hi *= 2;
            if (!Add(forces, nullptr)) return false;
        }
        // A force of the round at which the second method finds no compressed zone is not
        // ensured, though forces below it may be: below a round without an ensured force the
        // forces are halved a few times.
        for (int k = 0; k < kTuning.lowerForces && !AnyEnsured(0) && !AnyEnsured(1); ++k)
            if (!Add({{samples_.front().N / 2}}, nullptr)) return false;
        // Both curves start at the lower of their starts: one force, and the stretch between
        // two starts is not searched.
        double start = INFINITY;
        for (int c = 0; c < 2; ++c) {
            top_[c] = -1;
            for (const ForceSample& s : samples_)
                if (Ensured(s, c)) top_[c] = s.N;
            if (top_[c] > 0) start = std::min(start, top_[c] * kTuning.startShare);
        }
        for (int c = 0; c < 2; ++c) start_[c] = top_[c] > 0 ? start : top_[c] * kTuning.startShare;
        if (std::isfinite(start) && !Add({{start}}, nullptr)) return false;
        while (true) {
            std::vector<Probe> probes = Probes();
            if (probes.empty()) return true;
            if (!Add(probes, nullptr)) return false;
        }
    }

    void Fill(PlaneDiagram& curve, int c) const {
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
    static bool GoesOnAbove(const ForceSample& s) {
        return Ensured(s, 0) || Ensured(s, 1) ||
               std::min(s.end[0], s.end[1]) < 1 + kTuning.islandMargin;
    }

    bool AnyEnsured(int c) const {
        for (const ForceSample& s : samples_)
            if (Ensured(s, c)) return true;
        return false;
    }

    // The samples at the forces, on the crew; false when stopped.
    bool Add(const std::vector<Probe>& forces, const std::function<void()>& aside) {
        if (forces.empty() && !aside) return true;
        checks_ += static_cast<int>(forces.size());
        std::vector<ForceSample> added(forces.size());
        std::vector<std::array<double, 2>> near(forces.size());
        for (size_t i = 0; i < forces.size(); ++i)
            for (int axis = 0; axis < 2; ++axis) near[i][axis] = ExpectedHeight(forces[i].N, axis);
        // The longest jobs first, so that no thread is left with a long one while the other
        // has finished: the aside (a whole curve), then the forces from the largest, whose
        // checks take longer.
        std::vector<size_t> order(forces.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](size_t x, size_t y) { return forces[x].N > forces[y].N; });
        if (samples_.empty() && control_.threads <= 1) {
            // On one thread the first forces, whose heights nothing tells yet, run one after
            // another from the smallest, each expecting its heights on the line through the
            // two before it (they grow with N), so that their scans start near them.
            if (aside) aside();
            for (size_t k = 0; k < order.size() && !control_.stop.stop_requested(); ++k) {
                const size_t i = order[order.size() - 1 - k];
                if (k >= 2) near[i] = ExtrapolatedHeights(added, order, k, forces[i].N);
                if (k == 1) near[i] = KeptHeights(added[order.back()]);
                added[i] = SampleAt(in_, forces[i].N, near[i], acc_.vertex);
            }
        } else {
            const size_t first = aside ? 1 : 0;
            crew_.ForEach(forces.size() + first, [&](size_t job) {
                if (control_.stop.stop_requested()) return;
                if (job < first) return aside();
                const size_t i = order[job - first];
                added[i] = SampleAt(in_, forces[i].N, near[i], acc_.vertex);
            });
        }
        if (control_.stop.stop_requested()) return false;
        for (size_t i = 0; i < added.size(); ++i) {
            ForceSample& s = added[i];
            s.predictions = forces[i].predictions;
            for (int axis = 0; axis < 2; ++axis) s.key[axis] = zones_[axis].KeyOf(s.height[axis]);
            auto at = std::lower_bound(samples_.begin(), samples_.end(), s.N,
                                       [](const ForceSample& a, double N) { return a.N < N; });
            if (at != samples_.end() && at->N == s.N) continue;
            samples_.insert(at, s);
        }
        return true;
    }

    static std::array<double, 2> KeptHeights(const ForceSample& s) {
        return {s.height[0].accepted, s.height[1].accepted};
    }

    // The kept depths at N on the line through the two samples run before the k-th smallest
    // force (order: from the largest).
    static std::array<double, 2> ExtrapolatedHeights(const std::vector<ForceSample>& added,
                                                     const std::vector<size_t>& order, size_t k,
                                                     double N) {
        const ForceSample& a = added[order[order.size() - k + 1]];
        const ForceSample& b = added[order[order.size() - k]];
        std::array<double, 2> near{};
        for (int axis = 0; axis < 2; ++axis) {
            const double xa = a.height[axis].accepted, xb = b.height[axis].accepted;
            near[axis] = xa > 0 && xb > 0 && b.N > a.N
                             ? std::max(0.0, xb + (xb - xa) * (N - b.N) / (b.N - a.N))
                             : xb;
        }
        return near;
    }

    // The depth the second method's scan about `axis` is expected to keep at N, from the samples
    // either side: on the line between them where their zones are the same, else the nearer
    // one's; 0 when not known. Only the time of the check depends on it.
    double ExpectedHeight(double N, int axis) const {
        const auto above = std::lower_bound(samples_.begin(), samples_.end(), N,
                                            [](const ForceSample& s, double n) { return s.N < n; });
        const ForceSample* a = above != samples_.begin() ? &*(above - 1) : nullptr;
        const ForceSample* b = above != samples_.end() ? &*above : nullptr;
        const auto kept = [axis](const ForceSample* s) { return s->height[axis].accepted; };
        if (a && b && a->key[axis] == b->key[axis] && b->N > a->N) {
            const double u = (N - a->N) / (b->N - a->N);
            return kept(a) + u * (kept(b) - kept(a));
        }
        if (a && b) return kept(N - a->N <= b->N - N ? a : b);
        if (a || b) return kept(a ? a : b);
        return 0;
    }

    double Largest(int c) const {
        double m = 0;
        for (const ForceSample& s : samples_) m = std::max(m, s.M[c]);
        return m;
    }

    bool OnCurve(const ForceSample& s, int c) const { return Ensured(s, c) && s.N >= start_[c]; }

    // The boundary of curve c is taken as straight from p to r when q, between them, lies on
    // their chord within the tolerance, scaled to the middle of the span (where a bend shows
    // most), and all three share their zones: no step lies between them.
    bool Straight(size_t p, size_t q, size_t r, int c, double tolerance) const {
        const ForceSample &a = samples_[p], &m = samples_[q], &b = samples_[r];
        if (!OnCurve(a, c) || !OnCurve(m, c) || !OnCurve(b, c)) return false;
        if (!SameZones(a, m) || !SameZones(m, b)) return false;
        const double u = (m.N - a.N) / (b.N - a.N);
        if (!(u >= kTuning.leastShare && u <= 1 - kTuning.leastShare)) return false;
        // Within the same zones the height of each pass follows a line along N but for its
        // teeth; a middle height off that line means the second method jumped to another depth
        // and back between them, and the limit moment stepped with it.
        for (int axis = 0; axis < 2; ++axis) {
            const double xa = a.height[axis].x, xb = b.height[axis].x;
            if (!(std::fabs(m.height[axis].x - (xa + u * (xb - xa))) <= kTuning.edgeTeeth))
                return false;
        }
        const double off = std::fabs(m.M[c] - (a.M[c] + u * (b.M[c] - a.M[c])));
        return off <= tolerance * 4 * u * (1 - u);
    }

    // Whether the interval from sample i to the next needs no more forces for curve c.
    bool Settled(size_t i, int c, double tolerance) const {
        return (i > 0 && Straight(i - 1, i, i + 1, c, tolerance)) ||
               (i + 2 < samples_.size() && Straight(i, i + 1, i + 2, c, tolerance));
    }

    // Where the height of a pass, drawn as a line through samples p and q that share their
    // zones, reaches `height`; nothing when the line does not rise or reaches it more than
    // four times its length away (the height has teeth of a scan step).
    std::optional<double> Reaches(size_t p, size_t q, int axis, double height) const {
        const ForceSample &a = samples_[p], &b = samples_[q];
        const PassHeight &ha = a.height[axis], &hb = b.height[axis];
        if (!(a.key[axis] == b.key[axis]) || !(ha.x < hb.x)) return std::nullopt;
        const double at = a.N + (height - ha.x) / (hb.x - ha.x) * (b.N - a.N);
        const double reach = std::max(a.N - at, at - b.N);
        if (reach > 4 * (b.N - a.N)) return std::nullopt;
        return at;
    }

    // Where the second method's scan turns from the depth it kept at sample i to the one it
    // keeps at i + 1, its height falling: the two depths lie either side of a bar edge, and at
    // each the obtained height follows a line along N (through the sample and its outer
    // neighbour, kept at the same depth with the same zones). The scan keeps the depth whose
    // obtained height lies nearer to it, so the turn is where the two distances are equal.
    std::optional<double> JumpBetween(size_t i, int axis) const {
        if (i == 0 || i + 2 >= samples_.size()) return std::nullopt;
        const ForceSample &p = samples_[i - 1], &a = samples_[i];
        const ForceSample &b = samples_[i + 1], &q = samples_[i + 2];
        const PassHeight &hp = p.height[axis], &ha = a.height[axis];
        const PassHeight &hb = b.height[axis], &hq = q.height[axis];
        if (!(p.key[axis] == a.key[axis]) || !(q.key[axis] == b.key[axis]) || !hp.method2 ||
            !hq.method2 || hp.accepted != ha.accepted || hq.accepted != hb.accepted)
            return std::nullopt;
        // The distance of each obtained height from its depth, signed as at its sample.
        const double sa = ha.x >= ha.accepted ? 1 : -1, sb = hb.x >= hb.accepted ? 1 : -1;
        const auto along = [](const ForceSample& u, const PassHeight& hu, const ForceSample& v,
                              const PassHeight& hv,
                              double N) { return hu.x + (N - u.N) / (v.N - u.N) * (hv.x - hu.x); };
        const auto balance = [&](double N) {
            return sa * (along(p, hp, a, ha, N) - ha.accepted) -
                   sb * (along(b, hb, q, hq, N) - hb.accepted);
        };
        const double fa = balance(a.N), fb = balance(b.N);
        const double at = a.N + fa / (fa - fb) * (b.N - a.N);
        if (!std::isfinite(at)) return std::nullopt;
        return at;
    }

    // Where the run turns valid between samples i and i + 1, one valid and one not. At a fixed
    // accepted height the obtained one follows a line along N, so near that force the least delta
    // of an axis whose zone was not found follows the line of the invalid end's kept depth, as
    // long as that depth stays the nearest; the turn is where that line comes within the limit
    // on the side of the valid end, or, where it turns away, where the line of the valid end's
    // kept depth leaves it, or else the chord. The run turns valid where its last such axis
    // does, and no closer to the invalid end than its reach.
    std::optional<double> ValidityEdge(size_t i) const {
        const ForceSample &a = samples_[i], &b = samples_[i + 1];
        const ForceSample& bad = a.valid ? b : a;
        const ForceSample& good = a.valid ? a : b;
        const double towardsGood = good.N > bad.N ? 1 : -1;
        std::optional<double> edge;
        for (int axis = 0; axis < 2; ++axis) {
            const PassHeight &hb = bad.height[axis], &hg = good.height[axis];
            if (!ZoneNotFound(hb)) continue;
            std::optional<double> at = WithinLimit(bad.N, hb, towardsGood);
            if (!at && hg.method2) at = LeavesLimit(good.N, hg, -towardsGood);
            if (!at && hg.method2)
                at = good.N + (limits::kMaxHeightDelta - hg.delta) / (hb.delta - hg.delta) *
                                  (bad.N - good.N);
            if (!at || !std::isfinite(*at)) return std::nullopt;
            // the axis nearest to the valid end turns last
            if (!edge || (*at - *edge) * towardsGood > 0) edge = at;
        }
        if (!edge) return std::nullopt;
        const double reach = InvalidReach(bad, good);
        return a.valid ? std::min(*edge, b.N - reach) : std::max(*edge, a.N + reach);
    }

    // Along the line of the kept depth of a pass at N, going the way `direction` says (+1: up
    // in N), the force at which its delta comes down to the limit; nothing when it grows there.
    static std::optional<double> WithinLimit(double N, const PassHeight& h, double direction) {
        const double gap = h.x - h.accepted;  // grows with N at the obtained height's rate
        if (!(h.obtainedRate > 0) || !(gap * direction < 0)) return std::nullopt;
        return N - (gap - std::copysign(limits::kMaxHeightDelta, gap)) / h.obtainedRate;
    }

    // Likewise, where its delta grows past the limit; nothing when it falls there.
    static std::optional<double> LeavesLimit(double N, const PassHeight& h, double direction) {
        const double gap = h.x - h.accepted;
        if (!(h.obtainedRate > 0) || !(gap * direction > 0 || gap == 0)) return std::nullopt;
        const double target = direction > 0 ? limits::kMaxHeightDelta : -limits::kMaxHeightDelta;
        return N + (target - gap) / h.obtainedRate;
    }

    // Where a step between samples i and i + 1 is expected. While its zones stay, the height
    // of a pass grows nearly in proportion to N (and without a jump across a bar edge, though
    // at another rate), so where the height of the one pass whose zones differ rises across
    // one bar edge, the step lies where it reaches that edge: on the line through an end and
    // its outer neighbour (when they share their zones) or on the chord between the two ends,
    // whichever reaches the least way from its samples. Where it turns from the first method to the
    // second, where the line through the first method's side reaches that method's limit. Where
    // the height falls (the second method turns to another depth), see JumpBetween; where no
    // line can be drawn, nothing is predicted and the interval is halved. Where a curve ends
    // between them with the zones the same, where kmax or N / Ncr with its moment zero reaches 1.
    // Where one end is valid and the other not, the run may also turn valid between them; of
    // the two, the one nearer to the valid end is tried first.
    std::optional<double> PredictedStep(size_t i, int c) const {
        const ForceSample& a = samples_[i];
        const ForceSample& b = samples_[i + 1];
        const auto inside = [&](std::optional<double> at) {
            return at && *at > a.N && *at < b.N ? at : std::nullopt;
        };
        const std::optional<double> step = inside(ZoneStep(i, c));
        if (a.valid == b.valid) return step;
        const std::optional<double> turn = inside(ValidityEdge(i));
        if (!step || !turn) return step ? step : turn;
        return a.valid ? std::min(*step, *turn) : std::max(*step, *turn);
    }

    // Where kmax or N / Ncr of curve c with its moment zero reaches 1 between samples a and b,
    // drawn as a line; nothing when it does not.
    static std::optional<double> EndReachesOne(const ForceSample& a, const ForceSample& b, int c) {
        const double ka = a.end[c], kb = b.end[c];
        if ((ka <= 1) == (kb <= 1) || !std::isfinite(ka - kb)) return std::nullopt;
        return a.N + (1 - ka) / (kb - ka) * (b.N - a.N);
    }

    std::optional<double> ZoneStep(size_t i, int c) const {
        const ForceSample& a = samples_[i];
        const ForceSample& b = samples_[i + 1];
        int differing = 0, axis = 0;
        for (int k = 0; k < 2; ++k)
            if (!(a.key[k] == b.key[k])) {
                ++differing;
                axis = k;
            }
        if (differing == 1) {
            const PassHeight &ha = a.height[axis], &hb = b.height[axis];
            if (!ha.method2 && hb.method2) {
                // only the first method's side knows where it ends
                return i > 0 ? Reaches(i - 1, i, axis, ha.firstMethodLimit) : std::nullopt;
            }
            if (ha.method2 && hb.method2 && hb.x < ha.x) return JumpBetween(i, axis);
            if (ha.method2 != hb.method2 || !(ha.x < hb.x)) return std::nullopt;
            const std::optional<double> edge = zones_[axis].OnlyEdgeBetween(ha.x, hb.x);
            if (!edge) return std::nullopt;
            const double chord = a.N + (*edge - ha.x) / (hb.x - ha.x) * (b.N - a.N);
            const std::optional<double> before =
                i > 0 ? Reaches(i - 1, i, axis, *edge) : std::nullopt;
            const std::optional<double> after =
                i + 2 < samples_.size() ? Reaches(i + 1, i + 2, axis, *edge) : std::nullopt;
            // The estimate drawn from the samples nearest to where it puts the step; the chord
            // mixes the rates of both sides, so it counts as drawn from four times as far.
            double best = chord, reach = 4 * std::min(chord - a.N, b.N - chord);
            if (before && *before - a.N < reach) {
                best = *before;
                reach = *before - a.N;
            }
            if (after && b.N - *after < reach) best = *after;
            return best;
        }
        if (differing == 0 && c >= 0) return EndReachesOne(a, b, c);
        return std::nullopt;
    }

    // How far either side of sample s the run is surely invalid, towards sample `other`.
    double InvalidReach(const ForceSample& s, const ForceSample& other) const {
        double reach = 0;
        for (int axis = 0; axis < 2; ++axis)
            reach = std::max(
                reach, NotFoundReach(s.height[axis], other.height[axis], zones_[axis].rateBound()));
        return reach;
    }

    // Whether no force between samples a and b gives a valid run, so nothing there is ensured:
    // a force is invalid where the zone of either pass is not found.
    bool SurelyInvalidBetween(const ForceSample& a, const ForceSample& b) const {
        if (a.valid || b.valid) return false;
        const double width = b.N - a.N;
        if (InvalidReach(a, b) + InvalidReach(b, a) >= width) return true;
        for (int axis = 0; axis < 2; ++axis)
            if (NotFoundThroughout(a.height[axis], b.height[axis], width, zones_[axis].rateBound()))
                return true;
        return false;
    }

    // The forces to try next: a pair close around a predicted step, a midpoint where a step
    // cannot be predicted or a curve still bends off its chords, and where a curve runs close
    // to kmax = 1 (where the teeth of kmax may open narrow gaps), forces a bracket apart over
    // that stretch, found where kmax with the moment zero comes that close. Nothing between
    // two invalid runs where the compressed zone is surely not found all the way: nothing is
    // ensured there. Empty when every interval is settled or narrower than the bracket.
    std::vector<Probe> Probes() const {
        const double tolerance[2] = {acc_.chord * Largest(0), acc_.chord * Largest(1)};
        double narrowest = INFINITY;  // the bracket, on the curve with the lower top
        for (int c = 0; c < 2; ++c)
            if (top_[c] > 0) narrowest = std::min(narrowest, acc_.bracket * top_[c]);
        const double half = kTuning.stepShare * narrowest;  // half the pair around a step
        std::vector<Probe> probes;
        for (size_t i = 0; i + 1 < samples_.size(); ++i) {
            const ForceSample& a = samples_[i];
            const ForceSample& b = samples_[i + 1];
            const double width = b.N - a.N;
            bool split = false, step = false, onCurve = false;
            int stepCurve = -1, nearOne = -1;
            if (SurelyInvalidBetween(a, b)) continue;
            for (int c = 0; c < 2; ++c) {
                if (top_[c] < 0 || a.N < start_[c]) continue;
                if (width <= acc_.bracket * top_[c]) continue;
                const bool ea = Ensured(a, c), eb = Ensured(b, c);
                // Both ends outside the curve: a gap, or above the top.
                // Where the zones differ between them and kmax with the moment zero is close to
                // 1, the step may take kmax below 1 for a stretch after it: an island of the
                // curve, found as a step is found.
                // So is a stretch from a force at which the second method found no compressed
                // zone, where kmax there is below 1: forces beyond it may be ensured. (A run
                // found invalid keeps its kmax, which does not jump where the zone is found.)
                if (!ea && !eb) {
                    const double least = std::min(a.end[c], b.end[c]);
                    if ((!SameZones(a, b) && least < 1 + kTuning.islandMargin) ||
                        ((!a.valid || !b.valid) && least < 1))
                        step = true;
                    continue;
                }
                onCurve = onCurve || (ea && eb);
                if (ea != eb || !SameZones(a, b)) {
                    step = true;
                    if (ea != eb) stepCurve = c;
                } else if (NearOneOver(a, b, c) > acc_.bracket * top_[c]) {
                    nearOne = c;
                } else if (!Settled(i, c, tolerance[c])) {
                    split = true;
                }
            }
            if (step) {
                const int tries = std::max(a.predictions, b.predictions) + 1;
                const std::optional<double> at = !(a.predictions > 0 && b.predictions > 0) &&
                                                         width > kTuning.predictionRoom * half
                                                     ? PredictedStep(i, stepCurve)
                                                     : std::nullopt;
                if (!a.valid && !b.valid) {
                    // what lies beyond the reach of both ends, halved
                    const double from = a.N + InvalidReach(a, b), to = b.N - InvalidReach(b, a);
                    probes.push_back({from + (to - from) / 2});
                } else if (at && *at > a.N && *at < b.N) {
                    const double margin = tries > kTuning.missesBeforeNarrowing
                                              ? width / kTuning.narrowedMargin
                                              : kTuning.firstMargin * half;
                    const double mid = std::clamp(*at, a.N + margin, b.N - margin);
                    probes.push_back({mid - half, tries});
                    probes.push_back({mid + half, tries});
                } else {
                    probes.push_back({a.N + width / 2});
                }
            } else if (nearOne >= 0) {
                NearOne(a, b, nearOne, probes);
            } else if (const auto teeth = onCurve ? NearEdge(a, b) : std::nullopt) {
                Fill(teeth->first, teeth->second, narrowest, probes);
            } else if (split) {
                probes.push_back({a.N + width / 2});
            }
        }
        return probes;
    }

    // Where kmax with the moment of curve c zero enters the gap margin of 1 between samples
    // a and b, drawn as a line between them.
    static double EntersMargin(const ForceSample& a, const ForceSample& b, int c) {
        const double edge = 1 - kTuning.gapMargin;
        return a.N + (edge - a.k0[c]) / (b.k0[c] - a.k0[c]) * (b.N - a.N);
    }

    // How much of the interval from sample a to b lies within the gap margin of kmax = 1.
    static double NearOneOver(const ForceSample& a, const ForceSample& b, int c) {
        const double edge = 1 - kTuning.gapMargin;
        const bool aNear = a.k0[c] >= edge, bNear = b.k0[c] >= edge;
        if (aNear && bNear) return b.N - a.N;
        if (aNear) return EntersMargin(a, b, c) - a.N;
        if (bNear) return b.N - EntersMargin(a, b, c);
        return 0;
    }

    // Forces between samples a and b, both on curve c, with more than a bracket of the
    // interval within the gap margin: where kmax with the moment zero enters the margin when
    // one end lies outside it, else forces a bracket apart all the way.
    void NearOne(const ForceSample& a, const ForceSample& b, int c,
                 std::vector<Probe>& probes) const {
        const double bracket = acc_.bracket * top_[c];
        const double width = b.N - a.N;
        const double edge = 1 - kTuning.gapMargin;
        if ((a.k0[c] < edge) != (b.k0[c] < edge)) {
            const double at = EntersMargin(a, b, c);
            const bool inside = at > a.N + bracket && at < b.N - bracket;
            probes.push_back({inside ? at : a.N + width / 2});
            return;
        }
        Fill(a.N, b.N, bracket, probes);
    }

    // Forces from `from` to `to`, ends left out, less than a bracket apart.
    static void Fill(double from, double to, double bracket, std::vector<Probe>& probes) {
        const double width = to - from;
        const int count = static_cast<int>(std::ceil(width / (kTuning.fillShare * bracket)));
        for (int k = 1; k < count; ++k) probes.push_back({from + width * k / count});
    }

    // Where the height of a pass runs within the teeth of its scan of a bar edge between
    // samples a and b (they share their zones): there the height may cross the edge and back
    // within less than a bracket, a tooth as deep as a step. The stretch of N, by the line of
    // the height between them, when it is wider than a bracket.
    std::optional<std::pair<double, double>> NearEdge(const ForceSample& a,
                                                      const ForceSample& b) const {
        double from = INFINITY, to = -INFINITY;
        for (int axis = 0; axis < 2; ++axis) {
            const double xa = a.height[axis].x, xb = b.height[axis].x;
            for (const double x : {xa, xb}) {
                const double edge = zones_[axis].NearestEdge(x);
                if (!(std::fabs(edge - x) <= kTuning.edgeTeeth)) continue;
                // N where the line of the height lies within the teeth of the edge
                double lo = a.N, hi = b.N;
                if (xb != xa) {
                    const double n1 =
                        a.N + (edge - kTuning.edgeTeeth - xa) / (xb - xa) * (b.N - a.N);
                    const double n2 =
                        a.N + (edge + kTuning.edgeTeeth - xa) / (xb - xa) * (b.N - a.N);
                    lo = std::max(a.N, std::min(n1, n2));
                    hi = std::min(b.N, std::max(n1, n2));
                }
                from = std::min(from, lo);
                to = std::max(to, hi);
            }
        }
        double narrowest = INFINITY;
        for (int c = 0; c < 2; ++c)
            if (top_[c] > 0) narrowest = std::min(narrowest, acc_.bracket * top_[c]);
        if (!(to - from > narrowest)) return std::nullopt;
        return std::pair{from, to};
    }

    const CheckInputs& in_;
    const DiagramControl& control_;
    const DiagramAccuracy& acc_;
    WorkerCrew& crew_;
    const AxisZones zones_[2];
    std::vector<ForceSample> samples_;  // by N
    double top_[2] = {-1, -1}, start_[2] = {0, 0};
    int checks_ = 0;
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
            Boundary([&](double t) { return f_.Judge(t * c, t * s); }, scale, acc_.vertex);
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
    PlaneDiagram& curve = d.myMz;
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
    // The run checks of the section and materials do not depend on the loads: one check at a
    // small force tells them, and the ultimate force that bounds the forces to try. Whether the
    // compressed zone is found is told at each force (FixedForceCheck's runValid).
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
    if (const std::optional<RunCheck> failed = FirstFailedRunCheck(probe)) {
        d.error = RunCheckMessage(*failed);
        return d;
    }
    WorkerCrew crew(control.threads);
    ForceCurves forces(in, control, accuracy, crew);
    // The My–Mz curve needs one check and is done beside the first forces.
    const double range = accuracy.firstRange > 0 && std::isfinite(accuracy.firstRange)
                             ? accuracy.firstRange
                             : DiagramAccuracy{}.firstRange;
    const bool ran =
        forces.Run(range * r.N_ult(), [&] { FillMomentCurve(in, control, accuracy, d); });
    if (!ran || d.cancelled) {
        d.cancelled = true;
        return d;
    }
    d.forceChecks = forces.checks() + 2;
    forces.Fill(d.nMy, 0);
    forces.Fill(d.nMz, 1);
    return d;
}

}  // namespace vertan
