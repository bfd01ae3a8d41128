/*
 * Turns a plane of strains into axial force and two moments, and measures how near that plane
 * comes to the strain limits. Resultant reduces each material to linear stress bands, clips the
 * rectangles to those bands along lines of equal strain, and sums exact polygon integrals in one
 * Accumulator, which can gather the tangent stiffness in the same pass. Steel displaces concrete,
 * so plates and bars enter with the concrete stress at their place taken off. StrainsOf works
 * apart from the stresses, from the corner and steel strains alone.
 */
#include "calc/deformation_section.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vertan {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// One straight piece of a diagram: σ = a + b·ε for lo ≤ ε ≤ hi.
struct Band {
    double lo, hi, a, b;
};

// Bands run in rising strain and meet with equal stress at their shared bounds; only the first
// `count` are read.
struct Diagram {
    std::array<Band, 3> bands;
    int count;
};

Diagram ConcreteBands(const ConcreteDiagram& c) {
    // Tension carries nothing, so the band below zero is left out altogether.
    return {{{{0, c.eb1red, 0, c.Rb / c.eb1red}, {c.eb1red, kInf, c.Rb, 0}, {}}}, 2};
}

Diagram SteelBands(const SteelDiagram& s) {
    // The yield strains, where the sloped band meets the plateaus: Rt = 400 and E = 200000 give yt
    // = −0.002. E must not be zero.
    const double yt = -s.Rt / s.E, yc = s.Rc / s.E;
    return {{{{-kInf, yt, -s.Rt, 0}, {yt, yc, 0, s.E}, {yc, kInf, s.Rc, 0}}}, 3};
}

// Stress and tangent modulus at one strain.
void StressAt(const Diagram& d, double e, double& sigma, double& tangent) {
    sigma = 0;
    tangent = 0;
    for (int i = 0; i < d.count; ++i) {
        const Band& b = d.bands[i];
        if (e >= b.lo && e <= b.hi) {
            sigma = b.a + b.b * e;
            // On a bound the slope is taken as 0, while the stress is the same from either band. A
            // strain in no band, such as concrete in tension, leaves both at zero.
            tangent = (e > b.lo && e < b.hi) ? b.b : 0;
            return;
        }
    }
}

struct Vertex {
    double y, z, e;
};

// A convex polygon with the strain at each vertex; a rectangle cut by two lines has at most six.
struct Polygon {
    std::array<Vertex, 8> v;
    int n = 0;
};

// Keeps the part where sign·(ε − level) ≥ 0.
Polygon Clip(const Polygon& p, double level, double sign) {
    Polygon out;
    for (int i = 0; i < p.n; ++i) {
        const Vertex& a = p.v[i];
        const Vertex& b = p.v[(i + 1) % p.n];
        const double da = sign * (a.e - level), db = sign * (b.e - level);
        // A vertex exactly on the level is kept here and excluded from the strict crossing test
        // below, so it is not emitted twice.
        if (da >= 0) out.v[out.n++] = a;
        if ((da > 0 && db < 0) || (da < 0 && db > 0)) {
            // The strain is linear along the edge, so da = 3 and db = −1 put the cut at t = 0.75
            // from a.
            const double t = da / (da - db);
            out.v[out.n++] = {a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), level};
        }
    }
    return out;
}

// Area, first and second moments of a polygon (vertices counter-clockwise in y, z).
struct Moments {
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
};

// Sums the signed triangles between the origin and each edge; c is twice such a triangle's area.
// Clockwise vertices would flip every sign. Iyy is ∫y² and Izz is ∫z².
Moments MomentsOf(const Polygon& p) {
    Moments m;
    for (int i = 0; i < p.n; ++i) {
        const Vertex& a = p.v[i];
        const Vertex& b = p.v[(i + 1) % p.n];
        const double c = a.y * b.z - b.y * a.z;
        m.A += c;
        m.Sy += (a.y + b.y) * c;
        m.Sz += (a.z + b.z) * c;
        m.Iyy += (a.y * a.y + a.y * b.y + b.y * b.y) * c;
        m.Izz += (a.z * a.z + a.z * b.z + b.z * b.z) * c;
        m.Iyz += (a.y * b.z + 2 * a.y * a.z + 2 * b.y * b.z + b.y * a.z) * c;
    }
    m.A /= 2;
    m.Sy /= 6;
    m.Sz /= 6;
    m.Iyy /= 12;
    m.Izz /= 12;
    m.Iyz /= 24;
    return m;
}

struct Accumulator {
    double N = 0, Iy = 0, Iz = 0;  // ∫σ, ∫σ·y, ∫σ·z
    SectionTangent* tangent;

    // A part of stress a + b·ε over the moments m, counted `weight` times.
    void Add(const Moments& m, const StrainPlane& p, double a, double b, double weight) {
        // Puts the plane into a + b·ε, giving c0 + cy·y + cz·z. The plane's kz multiplies y and
        // its ky multiplies z, hence the crossed names.
        const double c0 = weight * (a + b * p.e0), cy = weight * b * p.kz, cz = weight * b * p.ky;
        N += c0 * m.A + cy * m.Sy + cz * m.Sz;
        Iy += c0 * m.Sy + cy * m.Iyy + cz * m.Iyz;
        Iz += c0 * m.Sz + cy * m.Iyz + cz * m.Izz;
        if (tangent && b != 0) {
            const double k = weight * b;
            AddStiffness(k * m.A, k * m.Sy, k * m.Sz, k * m.Iyy, k * m.Izz, k * m.Iyz);
        }
    }

    void AddPoint(double y, double z, double sigma, double Et, double area) {
        N += sigma * area;
        Iy += sigma * area * y;
        Iz += sigma * area * z;
        if (tangent && Et != 0) {
            const double k = Et * area;
            AddStiffness(k, k * y, k * z, k * y * y, k * z * z, k * y * z);
        }
    }

    // Rows N, My = −∫σz, Mz = −∫σy; columns e0, ky, kz.
    void AddStiffness(double A, double Sy, double Sz, double Iyy, double Izz, double Iyz) {
        SectionTangent& t = *tangent;
        t[0][0] += A, t[0][1] += Sz, t[0][2] += Sy;
        t[1][0] -= Sz, t[1][1] -= Izz, t[1][2] -= Iyz;
        t[2][0] -= Sy, t[2][1] -= Iyz, t[2][2] -= Iyy;
    }
};

void IntegrateRect(Accumulator& acc, const SectionRect& r, const Diagram& d, const StrainPlane& p,
                   double weight) {
    Polygon rect;
    rect.n = 4;
    // This corner order runs counter-clockwise, as MomentsOf needs, and Clip preserves it.
    const double ys[4] = {r.y0, r.y1, r.y1, r.y0};
    const double zs[4] = {r.z0, r.z0, r.z1, r.z1};
    double lo = kInf, hi = -kInf;
    for (int i = 0; i < 4; ++i) {
        rect.v[i] = {ys[i], zs[i], p.At(ys[i], zs[i])};
        lo = std::min(lo, rect.v[i].e);
        hi = std::max(hi, rect.v[i].e);
    }
    for (int i = 0; i < d.count; ++i) {
        const Band& b = d.bands[i];
        if (hi <= b.lo || lo >= b.hi) continue;
        if (b.a == 0 && b.b == 0) continue;
        Polygon part = rect;
        // Cuts only where the rectangle really passes the bound, so the infinite ends of the outer
        // bands never reach Clip's interpolation.
        if (lo < b.lo) part = Clip(part, b.lo, 1);
        if (hi > b.hi) part = Clip(part, b.hi, -1);
        if (part.n >= 3) acc.Add(MomentsOf(part), p, b.a, b.b, weight);
    }
}

}  // namespace

double DeformationSection::PlateArea() const {
    double a = 0;
    for (const SectionRect& r : plates) a += (r.y1 - r.y0) * (r.z1 - r.z0);
    return a;
}

SectionForces Resultant(const DeformationSection& s, const StrainPlane& p,
                        SectionTangent* tangent) {
    // Cleared first because the accumulator only adds to the caller's matrix.
    if (tangent) *tangent = {};
    Accumulator acc{0, 0, 0, tangent};
    const Diagram concrete = ConcreteBands(s.concrete);
    const Diagram plate = SteelBands(s.profileSteel);
    const Diagram bar = SteelBands(s.barSteel);
    // The net concrete: the whole rectangle less the concrete where the steel and the bars are.
    IntegrateRect(acc, {-s.B / 2, s.B / 2, -s.H / 2, s.H / 2}, concrete, p, 1);
    for (const SectionRect& r : s.plates) {
        // Weight −1 removes the displaced concrete's force and its stiffness together. Plates that
        // overlap, or a bar inside a plate, would have the shared concrete removed twice.
        IntegrateRect(acc, r, concrete, p, -1);
        IntegrateRect(acc, r, plate, p, 1);
    }
    // Both branches must give the same forces; a change to either diagram has to be made in the
    // inline formulas too.
    if (tangent) {
        for (const SectionPoint& b : s.bars) {
            const double e = p.At(b.y, b.z);
            double sc, ec, ss, es;
            StressAt(concrete, e, sc, ec);
            StressAt(bar, e, ss, es);
            acc.AddPoint(b.y, b.z, ss - sc, es - ec, s.Fs);
        }
    } else {
        // The bars are the most of the work in a large section: their stresses inline.
        const ConcreteDiagram& c = s.concrete;
        const SteelDiagram& st = s.barSteel;
        const double Eb = c.Rb / c.eb1red;
        double n = 0, iy = 0, iz = 0;
        for (const SectionPoint& b : s.bars) {
            const double e = p.At(b.y, b.z);
            const double sc = e <= 0 ? 0 : (e < c.eb1red ? Eb * e : c.Rb);
            // The clamp is the three steel bands in one step and needs −Rt ≤ Rc. With E = 200000,
            // Rb = 15, eb1red = 0.0015 and e = 0.001, an unyielded bar gives 200 − 10 = 190.
            const double sigma = std::clamp(st.E * e, -st.Rt, st.Rc) - sc;
            n += sigma;
            iy += sigma * b.y;
            iz += sigma * b.z;
        }
        acc.N += n * s.Fs;
        acc.Iy += iy * s.Fs;
        acc.Iz += iz * s.Fs;
    }
    // Compression on the side of negative z makes ∫σz negative, so the sign change makes My
    // positive there; Mz follows likewise from y.
    return {acc.N, -acc.Iz, -acc.Iy};
}

double PlaneStrains::Utilisation() const {
    return std::max(ConcreteRatio(), TensionRatio());
}

PlaneStrains StrainsOf(const DeformationSection& s, const StrainPlane& p) {
    PlaneStrains r;
    r.cornerMax = -kInf;
    r.cornerMin = kInf;
    for (const double y : {-s.B / 2, s.B / 2})
        for (const double z : {-s.H / 2, s.H / 2}) {
            const double e = p.At(y, z);
            r.cornerMax = std::max(r.cornerMax, e);
            r.cornerMin = std::min(r.cornerMin, e);
        }
    // Starting from zero means compressed steel cannot produce a negative tension.
    double least = 0;
    for (const SectionRect& q : s.plates)
        for (const double y : {q.y0, q.y1})
            for (const double z : {q.z0, q.z1}) least = std::min(least, p.At(y, z));
    for (const SectionPoint& b : s.bars) least = std::min(least, p.At(b.y, b.z));
    r.steelTension = -least;
    const ConcreteDiagram& c = s.concrete;
    // The second test also keeps a zero plane from dividing by zero below.
    if (r.cornerMin < 0 || r.cornerMax <= 0)
        r.concreteLimit = c.eb2;
    else
        r.concreteLimit = c.eb2 - (c.eb2 - c.eb0) * r.cornerMin / r.cornerMax;
    return r;
}

}  // namespace vertan
