// The My–Mz curve of the deformation diagrams at one axial force. Each direction of the neutral
// line gives a point of the ultimate surface's cut at N; the load that has those design moments
// is found by undoing the deflection factors (each η depends on its own eccentricity, so the
// two eccentricities are solved together), and the load is the boundary's point where both
// eccentricities lie above their accidental floors. Where one of them would fall below its floor
// the boundary is a straight line: every smaller moment of that axis gives the same design forces.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "calc/deformation_slice.h"
#include "studies/deformation_curves.h"
#include "util/root_finding.h"

namespace vertan {

namespace {

struct MomentSample {
    double phi = 0;
    double e0y = 0, e0z = 0;  // of the load whose design moments are the cut's point
    double margin = -1;       // the smaller of e0 over its floor, less 1: ≥ 0 on the boundary
};

class MomentCurveTracer {
  public:
    MomentCurveTracer(CurveContext& c, double N) : c_(c), N_(N), slice_(c.section, N) {}
    ~MomentCurveTracer() { c_.resultants += slice_.resultants(); }
    MomentCurveTracer(const MomentCurveTracer&) = delete;
    MomentCurveTracer& operator=(const MomentCurveTracer&) = delete;

    bool At(double phi, MomentSample& r) {
        SectionForces f;
        if (!slice_.At(phi, f)) return false;
        r.phi = phi;
        // My,d = N·e0_z·η_y(e0_y), Mz,d = N·e0_y·η_z(e0_z). From e0_z as if both η were 1,
        // each round lowers e0_z (η ≥ 1 and grows with its eccentricity), so the rounds fall
        // to the largest pair that gives the cut's point.
        const double My = std::max(0.0, f.My), Mz = std::max(0.0, f.Mz);
        double e0z = My / N_, e0y = 0;
        for (int i = 0; i < 400; ++i) {
            e0y = Mz / (N_ * c_.loads.EtaZ(N_, e0z));
            const double next = My / (N_ * c_.loads.EtaY(N_, e0y));
            const bool settled = std::fabs(next - e0z) <= 1e-14 * e0z;
            e0z = next;
            if (settled) break;
        }
        e0y = Mz / (N_ * c_.loads.EtaZ(N_, e0z));
        r.e0y = e0y;
        r.e0z = e0z;
        r.margin = std::min(e0y / c_.loads.AccidentalY(), e0z / c_.loads.AccidentalZ()) - 1;
        if (!std::isfinite(r.margin)) r.margin = -1;
        return true;
    }

    DiagramPoint Load(const MomentSample& s) const { return {N_ * s.e0z, N_ * s.e0y}; }

    // Whether the loads at both floors, the smallest design moments, are inside the cut.
    bool FloorsHeld() {
        const double ay = c_.loads.AccidentalY(), az = c_.loads.AccidentalZ();
        return slice_.Holds(N_ * az * c_.loads.EtaY(N_, ay), N_ * ay * c_.loads.EtaZ(N_, az));
    }

  private:
    CurveContext& c_;
    double N_;
    UltimateSlice slice_;
};

double Cross(const DiagramPoint& a, const DiagramPoint& b, const DiagramPoint& p) {
    return (b.a - a.a) * (p.b - a.b) - (b.b - a.b) * (p.a - a.a);
}

constexpr int kFirstDirections = 16;  // over the quarter turn

bool Valid(const MomentSample& s) {
    return s.margin >= 0;
}

// The directions of the first round, from the My axis (φ = 1) to the Mz axis (φ = 0). Bars off
// the centre turn the cut: at an end direction the other moment need not have fallen below its
// floor yet, and the boundary goes on past it, up to half a quarter turn. False where the cut
// does not exist (N beyond what the section carries).
bool FirstRound(MomentCurveTracer& tracer, std::vector<MomentSample>& samples) {
    for (int k = kFirstDirections; k >= 0; --k) {
        MomentSample s;
        if (!tracer.At(static_cast<double>(k) / kFirstDirections, s)) return false;
        samples.push_back(s);
    }
    for (const bool front : {true, false})
        for (int k = 1; k <= kFirstDirections / 2; ++k) {
            const MomentSample& end = front ? samples.front() : samples.back();
            if (!Valid(end)) break;
            MomentSample s;
            if (!tracer.At(end.phi + (front ? 1.0 : -1.0) / kFirstDirections, s)) return false;
            samples.insert(front ? samples.begin() : samples.end(), s);
        }
    return true;
}

// Between a direction inside (both eccentricities above their floors) and one outside, the one
// where an eccentricity reaches its floor.
MomentSample Junction(MomentCurveTracer& tracer, const MomentSample& in, const MomentSample& out) {
    MomentSample found = in;
    const auto margin = [&](double phi) {
        MomentSample s;
        if (!tracer.At(phi, s)) return -1.0;
        if (Valid(s) && std::fabs(phi - out.phi) < std::fabs(found.phi - out.phi)) found = s;
        return s.margin;
    };
    const double fIn = in.margin > 0 ? in.margin : 1e-300;
    IllinoisRoot(margin, in.phi, fIn, out.phi, out.margin, 1e-12);
    return found;
}

// The directions whose loads lie on the boundary, from one junction to the other.
std::vector<MomentSample> BoundaryDirections(MomentCurveTracer& tracer,
                                             const std::vector<MomentSample>& samples) {
    std::vector<MomentSample> inner;
    const auto first = std::find_if(samples.begin(), samples.end(), Valid);
    if (first == samples.end()) return inner;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), Valid);
    std::copy_if(first, last.base(), std::back_inserter(inner), Valid);
    if (first != samples.begin()) inner.insert(inner.begin(), Junction(tracer, *first, first[-1]));
    if (last != samples.rbegin()) inner.push_back(Junction(tracer, *last, last[-1]));
    return inner;
}

// Splits a stretch whose midpoint lies off its chord by more than the chord share of the
// largest radius; one narrower than the bracket share of the quarter turn stays. False when
// stopped.
bool Refine(CurveContext& c, MomentCurveTracer& tracer, std::vector<MomentSample>& inner) {
    double radius = 0;
    for (const MomentSample& s : inner)
        radius = std::max(radius, std::hypot(tracer.Load(s).a, tracer.Load(s).b));
    for (size_t i = 0; i + 1 < inner.size();) {
        const MomentSample a = inner[i], b = inner[i + 1];
        if (std::fabs(a.phi - b.phi) < c.accuracy.bracket) {
            ++i;
            continue;
        }
        MomentSample mid;
        if (!tracer.At((a.phi + b.phi) / 2, mid) || !Valid(mid)) {
            ++i;  // the floors' corner between: the stretch is straight
            continue;
        }
        inner.insert(inner.begin() + static_cast<long>(i) + 1, mid);
        const DiagramPoint pa = tracer.Load(a), pb = tracer.Load(b), pm = tracer.Load(mid);
        const double off = std::fabs(Cross(pa, pb, pm)) / std::hypot(pb.a - pa.a, pb.b - pa.b);
        if (off <= c.accuracy.chord * radius) i += 2;
        if (c.stop.stop_requested()) return false;
    }
    return true;
}

}  // namespace

PlaneDiagram TraceMomentCurve(CurveContext& c, double N) {
    PlaneDiagram curve;
    curve.held = N;
    const char* none =
        "При заданной продольной силе прочность не обеспечена и без изгибающих моментов";
    if (!(N > 0)) {
        curve.error = "Продольная сила равна нулю — эксцентриситеты M/N не определены";
        return curve;
    }
    MomentCurveTracer tracer(c, N);
    // A section whose bars lie off its centre has its cut off the origin: there the smallest
    // design moments may lie outside it while larger ones are inside, and nothing is drawn
    // (symmetric sections hold them wherever any boundary point exists).
    std::vector<MomentSample> samples;
    if ((!SymmetricSection(c.section) && !tracer.FloorsHeld()) || !FirstRound(tracer, samples)) {
        curve.error = none;
        return curve;
    }
    std::vector<MomentSample> inner = BoundaryDirections(tracer, samples);
    if (inner.empty()) {
        curve.error = none;
        return curve;
    }
    if (c.stop.stop_requested() || !Refine(c, tracer, inner)) {
        c.cancelled = true;
        return curve;
    }
    std::vector<DiagramPoint> points;
    const DiagramPoint start = tracer.Load(inner.front()), end = tracer.Load(inner.back());
    // Below the floor of e0_y every Mz gives the design forces of the floor: the boundary runs
    // straight to the My axis, and likewise to the Mz axis.
    points.push_back({start.a, 0});
    for (const MomentSample& s : inner) points.push_back(tracer.Load(s));
    points.push_back({0, end.b});
    curve.pieces.push_back(std::move(points));
    return curve;
}

}  // namespace vertan
