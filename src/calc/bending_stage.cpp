/*
 * Works out how far column deflection enlarges the eccentricity about each axis, and the limit
 * force that follows. MakeBendingAxis gathers the data of one axis; Slenderness and
 * FirstOrderEccentricity supply the values DeflectionAbout needs to report and return the factor
 * eta. EccentricityE1 then combines an eccentricity with the eta of the other axis, and LimitForce
 * divides the limit moment by the result. The slenderness limit is process-wide state shared by
 * all checks.
 */
#include "calc/bending_stage.h"

#include <algorithm>
#include <atomic>

#include "model/design_limits.h"
#include "util/checked_math.h"
#include "util/units.h"

namespace vertan {

namespace {

// Parameters of one axis: Y takes Ly, i_y,red, kby (from e0_y and B), Dy, Ncry.
struct AxisTexts {
    const char* slenderness;
    const char* kb;
    const char* stiffness;
    const char* critical;
    const char* eta;
    const char* lostStability;
    const char* atCritical;    // Nx equal to the critical force
    const char* zeroCritical;  // a critical force of zero
};

constexpr AxisTexts kAxisY{
    "Условие жёсткости колонны относительно оси Y: Loy / i_y,red = ",
    "Коэффициент для определения изгибной жёсткости: kby = ",
    "Изгибная жёсткость элемента относительно оси Y: Dy = ",
    "Критическая сила относительно оси Y: Ncry = ",
    "Коэффициент учёта влияния прогибов относительно оси Y: etay = ",
    "Продольная сила превышает критическую силу Ncry: устойчивость колонны относительно оси Y "
    "не обеспечена.",
    "Продольная сила Nx равна критической силе Ncry — коэффициент etay = 1 / (1 - Nx / Ncry) не "
    "определён",
    "Критическая сила Ncry равна нулю (нулевая изгибная жёсткость Dy) — коэффициент etay не "
    "определён"};

constexpr AxisTexts kAxisZ{
    "Условие жёсткости колонны относительно оси Z: Loz / i_z,red = ",
    "Коэффициент для определения изгибной жёсткости: kbz = ",
    "Изгибная жёсткость элемента относительно оси Z: Dz = ",
    "Критическая сила относительно оси Z: Ncrz = ",
    "Коэффициент учёта влияния прогибов относительно оси Z: etaz = ",
    "Продольная сила превышает критическую силу Ncrz: устойчивость колонны относительно оси Z "
    "не обеспечена.",
    "Продольная сила Nx равна критической силе Ncrz — коэффициент etaz = 1 / (1 - Nx / Ncrz) не "
    "определён",
    "Критическая сила Ncrz равна нулю (нулевая изгибная жёсткость Dz) — коэффициент etaz не "
    "определён"};

// Atomic so that checks on several threads can read it while it is set. Relaxed order is enough
// because no other data is published through it.
std::atomic<double> stiffSlenderness{limits::kStiffSlenderness};

}  // namespace

double StiffSlenderness() {
    return stiffSlenderness.load(std::memory_order_relaxed);
}

// Changes the limit for the whole process, so a test has to put the old value back. The report
// lines keep their fixed 14.
void SetStiffSlendernessForTests(double limit) {
    stiffSlenderness.store(limit, std::memory_order_relaxed);
}

const char* LostStabilityText(bool aboutY) {
    return aboutY ? kAxisY.lostStability : kAxisZ.lostStability;
}

BendingAxis MakeBendingAxis(const CheckInputs& c, const ReducedSection& red, Axis axis) {
    const bool Y = axis == Axis::Y;
    const MaterialSet& m = c.materials;
    BendingAxis a;
    a.L0 = Y ? c.Ly : c.Lz;
    a.side = Y ? c.B : c.H;
    a.I_red = Y ? red.I_y_red : red.I_z_red;
    // The steel share of the stiffness, already multiplied by the factor, so DeflectionAbout adds
    // it as it is. It depends on neither the eccentricity nor Eb1.
    a.steelStiffness = kSteelStiffnessFactor *
                       (m.Es * (Y ? red.I_ys : red.I_zs) + m.Est * (Y ? c.steel.Iy : c.steel.Iz));
    // The largest of three lower bounds in mm: L = 6000 and a side of 400 give 10, 13.33 and 10,
    // so 13.33 is used.
    a.accidental = std::max({c.L / 600, a.side / 30, 10.0});
    // Distance from the middle of the side to the bar line: a side of 400 with a cover distance of
    // 50 gives 150.
    a.lever = (a.side - 2 * (Y ? c.a1 : c.a2)) / 2;
    return a;
}

double Slenderness(const BendingAxis& a, float i_red) {
    return Div(static_cast<double>(a.L0), static_cast<double>(i_red));
}

// The accidental value is a floor, not an addition: a small or zero moment still leaves the column
// eccentrically loaded.
double FirstOrderEccentricity(const BendingAxis& a, double M, double Nx) {
    return std::max(a.accidental, Div(M, Nx));
}

// Lines 25 to 31 (or 32 to 38) of one axis.
AxisDeflection DeflectionAbout(StageOutput& w, Axis axis, const BendingAxis& a, double slenderness,
                               double Eb1, double Nx, double e0) {
    const AxisTexts& t = axis == Axis::Y ? kAxisY : kAxisZ;
    AxisDeflection r;
    r.slenderness = slenderness;
    double eta = 1;
    bool lost = false;
    // A column within the limit keeps eta = 1, and kb, D and Ncr stay at their defaults in the
    // result, so they mean something only past this limit.
    if (slenderness <= StiffSlenderness()) {
        w.Value(t.slenderness, slenderness, 2, " <= 14 - выполнено");
    } else {
        w.Value(t.slenderness, slenderness, 2, " <= 14 - не выполнено");
        w.Value("Коэффициент для определения изгибной жёсткости: ks = ", kSteelStiffnessFactor, 1,
                "");
        // A larger relative eccentricity lowers the concrete's share of the stiffness: e0 = 40 on
        // a side of 400 gives 0.15 / (2 · 0.4) = 0.1875.
        const double kb = Div(0.15, 2.0 * (Div(e0, a.side) + 0.3));
        w.Value(t.kb, kb, 2, "");
        r.kb = kb;
        const double D = Finite(kb * Eb1 * a.I_red + a.steelStiffness);
        w.Value(t.stiffness, units::SquareCentimetres(D), 2, " H*cм2;");
        r.D = D;
        const double L0 = a.L0;
        const double Ncr = Div(kPiSquared * D, L0 * L0);
        w.Value(t.critical, units::Kilonewtons(Ncr), 2, " кН");
        r.Ncr = Ncr;
        // Two divisors can be zero, each with its own message: Ncr itself, and 1 - Nx / Ncr when
        // the forces are equal. Nx = 1000 and Ncr = 5000 give 1.25; Nx = 6000 gives -5, which is
        // why loss of stability is recorded separately.
        eta = Div(1, NonZero(1 - Div(Nx, NonZero(Ncr, t.zeroCritical)), t.atCritical));
        lost = Nx > Ncr;
    }
    w.Value(t.eta, eta, 2, "");
    if (lost) {
        // Above the critical force the factor turns negative and the strength check alone would
        // pass an unstable column: say so in the report and at once to the user.
        w.Line(t.lostStability);
        w.Message(t.lostStability);
    }
    w.Line("");
    r.eta = eta;
    r.stabilityLost = lost;
    return r;
}

// A lever of 150, e0 of 20 and eta of 1.25 give 175. Only e0 is enlarged; the lever is fixed
// geometry that moves the reference from mid-section to the bar line.
double EccentricityE1(const BendingAxis& a, double e0, double etaOfTheOtherAxis) {
    return Finite(a.lever + e0 * etaOfTheOtherAxis);
}

double LimitForce(double M_max, double e1) {
    return Div(M_max, e1);
}

}  // namespace vertan
