/*
 * Runs the strain-based check of the column section and gathers what the report needs. The inputs
 * become a section with its origin at the centre of the rectangle, and a silent run of section 2
 * supplies the deflection factors for the design forces. The search then finds the largest
 * multiple of those forces the section can carry, and ReadPlane turns the planes of strains into
 * readable figures. Later steps are skipped once stability is lost or the factor is zero, which
 * leaves their results at the defaults.
 */
#include "calc/deformation_check.h"

#include <cmath>
#include <limits>

#include "calc/deformation_search.h"
#include "util/checked_math.h"
#include "util/number_format.h"

namespace vertan {

namespace {

// Concrete strains of the two-linear diagram: eb0 and eb1,red, short-term and, by humidity,
// long-term loads.
constexpr double kShortTermEb0 = 0.002, kShortTermEb1red = 0.0015;
constexpr double kLongTermEb0[3] = {0.0030, 0.0034, 0.0040};
constexpr double kLongTermEb1red[3] = {0.0024, 0.0028, 0.0034};

void Require(bool ok, const char* why) {
    if (!ok) throw ArithmeticError(why);
}

SteelDiagram SteelOf(double E, double Rt, double Rc, const char* why) {
    // One sum is enough for the finiteness test: all three terms are positive by then, so an
    // infinite one cannot be cancelled by another.
    Require(E > 0 && Rt > 0 && Rc > 0 && std::isfinite(E + Rt + Rc), why);
    return {E, Rt, Rc};
}

std::vector<SectionRect> PlatesOf(const SteelSection& st) {
    std::vector<SectionRect> plates;
    // Rectangles without area are dropped, so a profile with zero dimensions yields no plates,
    // which the load factor search treats as a case of its own.
    const auto add = [&](double y0, double y1, double z0, double z1) {
        if (y1 > y0 && z1 > z0) plates.push_back({y0, y1, z0, z1});
    };
    // The flanges are measured inwards from the outer faces: hst = 200 and tst = 10 put them at z
    // from -100 to -90 and from 90 to 100.
    const double h = st.hst / 2;
    add(-st.sst / 2, st.sst / 2, -st.hwst / 2, st.hwst / 2);
    add(-st.bst / 2, st.bst / 2, -h, -h + st.tst);
    add(-st.bst / 2, st.bst / 2, h - st.tst, h);
    return plates;
}

}  // namespace

bool ConcreteDiagramStrains(LoadDuration duration, ListPosition humidity, double& eb0,
                            double& eb1red) {
    if (duration != LoadDuration::kLongTerm) {
        eb0 = kShortTermEb0;
        eb1red = kShortTermEb1red;
        return true;
    }
    // The humidity indexes the tables below, so it is checked first; on failure eb0 and eb1red
    // keep the values they had.
    if (humidity < 0 || humidity > 2) return false;
    eb0 = kLongTermEb0[humidity];
    eb1red = kLongTermEb1red[humidity];
    return true;
}

DeformationSection DeformationSectionFrom(const CheckInputs& in) {
    const MaterialSet& m = in.materials;
    DeformationSection s;
    s.H = in.H;
    s.B = in.B;
    Require(s.H > 0 && s.B > 0, "Деформационная модель: размеры сечения должны быть больше нуля");
    ConcreteDiagram& c = s.concrete;
    Require(ConcreteDiagramStrains(in.duration, in.humidity, c.eb0, c.eb1red),
            "Деформационная модель: влажность воздуха не выбрана");
    c.Rb = m.Rb;
    c.eb2 = m.epsilon_b2;
    Require(c.Rb > 0 && std::isfinite(c.Rb),
            "Деформационная модель: расчётное сопротивление бетона Rb должно быть больше нуля");
    Require(c.eb2 >= c.eb0 && std::isfinite(c.eb2),
            "Деформационная модель: предельная деформация epsilon_b2 меньше деформации eb0 "
            "диаграммы бетона");
    s.barSteel = SteelOf(m.Es, m.Rs, m.Rsc,
                         "Деформационная модель: Rs, Rsc и Es арматуры должны быть больше нуля");
    // Checked even when the section has no profile, so Ry and Est must be positive in any case. Ry
    // serves for both tension and compression.
    s.profileSteel =
        SteelOf(m.Est, m.Ry, m.Ry, "Деформационная модель: Ry и Est стали должны быть больше нуля");
    s.plates = PlatesOf(in.steel);
    s.Fs = m.Fs;
    // Bar positions are shifted from the corner of the section to its centre: with B = 400, y = 50
    // becomes -150. Without bar area the list stays empty, so such bars do not count as steel.
    if (s.Fs > 0)
        for (int i = 0; i < in.layout.ns; ++i)
            s.bars.push_back({in.layout.bars[i].y - s.B / 2, in.layout.bars[i].z - s.H / 2});
    return s;
}

PlaneReading ReadPlane(const DeformationSection& s, const StrainPlane& p) {
    const PlaneStrains e = StrainsOf(s, p);
    Finite(e.cornerMax + e.cornerMin + e.steelTension + e.concreteLimit);
    PlaneReading r;
    r.concreteStrain = e.cornerMax;
    r.concreteLimit = e.concreteLimit;
    r.tensionStrain = e.steelTension;
    const double kappa = std::sqrt(p.ky * p.ky + p.kz * p.kz);
    // A neutral line crosses the section only if one corner is shortened and another stretched.
    // Its depth is strain over curvature: 0.0035 / 0.00001 = 350 mm.
    if (kappa > 0 && e.cornerMax > 0 && e.cornerMin < 0) {
        r.hasNeutralLine = true;
        r.neutralDepth = e.cornerMax / kappa;
        double angle = std::atan2(-p.kz, p.ky) * 180 / 3.14159265358979323846;
        // A line has no sense of direction, so angles half a turn apart are the same: 135 becomes
        // -45, and -90 becomes 90.
        if (angle <= -90) angle += 180;
        if (angle > 90) angle -= 180;
        r.neutralAngle = angle;
    }
    return r;
}

double DeformationCheck::k() const {
    return lambda > 0 ? 1 / lambda : std::numeric_limits<double>::infinity();
}

DeformationCheck RunDeformationCheck(const CheckInputs& in) {
    DeformationCheck r;
    r.section = DeformationSectionFrom(in);
    StageOutput silent(nullptr, nullptr);
    r.deflection = ComputeDeflection(silent, in);
    const Deflection& d = r.deflection;
    const double N = in.loads.Nx;
    r.design = {N, Finite(N * d.e0_z * d.y.eta), Finite(N * d.e0_y * d.z.eta)};
    // A negative factor counts as lost stability too. The design forces are already stored at this
    // point, so the report can still print them.
    r.stabilityLost = d.y.stabilityLost || d.z.stabilityLost || d.y.eta < 0 || d.z.eta < 0;
    if (r.stabilityLost) return r;
    const LoadFactor f = UltimateLoadFactor(r.section, r.design);
    // Strengths far beyond any material overflow the resultants: the check stops, as the
    // limit-force check does, instead of showing an infinite factor.
    r.lambda = Finite(f.lambda);
    if (r.lambda <= 0) return r;
    r.atLimit = ReadPlane(r.section, f.plane);
    // Below 1 the design forces exceed what the section carries, so no plane is sought for them.
    // Otherwise the search starts from the limit plane scaled down by the factor: with lambda =
    // 1.25 a strain of 0.0035 starts at 0.0028. A failed search leaves designPlaneFound false and
    // does not change the verdict, which rests on lambda.
    if (r.lambda >= 1) {
        const StrainPlane start{f.plane.e0 / r.lambda, f.plane.ky / r.lambda,
                                f.plane.kz / r.lambda};
        StrainPlane plane;
        r.designPlaneFound = EquilibriumPlane(r.section, r.design, start, plane);
        if (r.designPlaneFound) r.atDesign = ReadPlane(r.section, plane);
    }
    return r;
}

std::string DeformationFactorText(const DeformationCheck& r, char separator) {
    // Written as a negation so that a NaN also gives the dash. A lambda of 1.25 is shown as 0.800.
    if (r.stabilityLost || !(r.lambda > 0)) return "—";
    return FormatFixed(r.k(), 3, separator);
}

}  // namespace vertan
