/*
 * Works out how far the bending of the column enlarges the eccentricities, and writes report
 * section 2 along the way. ComputeDeflection gets the reduced section, derives the radii of
 * inertia and the initial eccentricities, then runs AxisFactor once per axis with that axis's
 * numbers and texts. AxisFactor leaves the factor at 1 for a stiff axis; for a slender one it goes
 * from kb to the stiffness, the critical force and eta. The report is written as the values are
 * found, so the order of the statements is also the order of its lines.
 */
#include "calc/deflection.h"

#include <algorithm>

#include "model/design_limits.h"
#include "util/checked_math.h"
#include "util/units.h"

namespace vertan {

namespace {

// Parameters of one axis: Y takes Ly, i_y,red, kby (from e0_y and B), Dy, Ncry.
struct AxisTexts {
    // This text and the next four are labels, each followed by a computed value when written.
    const char* slenderness;
    const char* kb;
    const char* stiffness;
    const char* critical;
    const char* eta;
    // Serves as a report line, as a run message and as the result of LostStabilityText.
    const char* lostStability;
    const char* atCritical;    // Nx equal to the critical force
    const char* zeroCritical;  // a critical force of zero
};

// The texts are matched to the fields by position, so a new or moved field in AxisTexts must be
// followed here and in kAxisZ.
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

struct AxisInput {
    float L0;     // effective length, single precision
    float i_red;  // radius of inertia, single precision
    double e0;    // eccentricity e0_y or e0_z
    double side;  // B for Y, H for Z
    // Moments of inertia about the same axis, in mm⁴: the whole reduced section, the bars, and the
    // I-beam.
    double I_red, I_s, I_steel;
};

// Lines 25 to 31 (or 32 to 38) of one axis.
AxisDeflection AxisFactor(StageOutput& w, const MaterialSet& m, double Nx, const AxisInput& a,
                          const AxisTexts& t) {
    AxisDeflection r;
    // Both operands are single precision and are widened first, so the division itself is done in
    // double.
    const double slenderness = Div(static_cast<double>(a.L0), static_cast<double>(a.i_red));
    r.slenderness = slenderness;
    double eta = 1;
    bool lost = false;
    // Exactly at the threshold the axis still counts as stiff. L0 = 3000 with i_red = 250 gives 12
    // and eta stays 1; with i_red = 120 it gives 25 and the branch below runs.
    if (slenderness <= limits::kStiffSlenderness) {
        w.Value(t.slenderness, slenderness, 2, " <= 14 - выполнено");
    } else {
        w.Value(t.slenderness, slenderness, 2, " <= 14 - не выполнено");
        const double ks = kSteelStiffnessFactor;
        w.Value("Коэффициент для определения изгибной жёсткости: ks = ", ks, 1, "");
        // A larger eccentricity lowers kb and so the stiffness. With e0 = 20 and side = 400 the
        // ratio is 0.05, and kb = 0.15 / (2 · 0.35) = 0.214.
        const double kb = Div(0.15, 2.0 * (Div(a.e0, a.side) + 0.3));
        w.Value(t.kb, kb, 2, "");
        r.kb = kb;
        // kb reduces only the concrete term, which uses the deformation modulus Eb1; the bars and
        // the I-beam share the factor ks.
        const double D = Finite(kb * m.Eb1 * a.I_red + ks * (m.Es * a.I_s + m.Est * a.I_steel));
        w.Value(t.stiffness, units::SquareCentimetres(D), 2, " H*cм2;");
        r.D = D;
        // Widened before squaring, so that the square is not rounded to single precision.
        const double L0 = a.L0;
        const double Ncr = Div(kPiSquared * D, L0 * L0);
        w.Value(t.critical, units::Kilonewtons(Ncr), 2, " кН");
        r.Ncr = Ncr;
        // The inner guard stops on a zero critical force and the outer one on Nx equal to it, each
        // with its own text. Nx = 2000 kN against Ncr = 10000 kN gives 1 / (1 - 0.2) = 1.25.
        eta = Div(1, NonZero(1 - Div(Nx, NonZero(Ncr, t.zeroCritical)), t.atCritical));
        // Equality need not be handled here, as the guard above has already stopped the run.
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
    // eta is passed on even when it is negative, so the callers need this flag to tell a lost
    // stability.
    r.stabilityLost = lost;
    return r;
}

}  // namespace

// Returns the same string that AxisFactor writes for that axis, so the wording exists once.
const char* LostStabilityText(bool aboutY) {
    return aboutY ? kAxisY.lostStability : kAxisZ.lostStability;
}

Deflection ComputeDeflection(StageOutput& w, const CheckInputs& c) {
    Deflection s;
    // The grouping here is kRunning, while CheckConstruction asks for kNetConcrete; the two calls
    // are not interchangeable.
    s.red = ComputeReducedSection(c.materials, c.steel, c.layout, c.H, c.B, AreaGrouping::kRunning);
    const ReducedSection& r = s.red;
    // The radii are rounded to single precision before they are printed or used, so the
    // slenderness comes from the rounded value. Keeping them in double could change its last
    // digits.
    s.i_y_red = ToSingle(Sqrt(Div(r.I_y_red, r.Ared)));
    s.i_z_red = ToSingle(Sqrt(Div(r.I_z_red, r.Ared)));

    w.Line("2 УЧЁТ ВЛИЯНИЯ ПРОГИБОВ КОЛОННЫ НА ИЗГИБАЮЩИЕ МОМЕНТЫ.");
    w.Blank();
    w.Line("Коэффициент приведения к бетону:");
    w.Value("- для жёсткой арматуры: alfa_st = ", r.alfa_st, 2, ";");
    w.Value("- для гибкой арматуры:  alfa_s  = ", r.alfa_s, 2, ";");
    w.Blank();
    w.Line("Момент инерции всей стержневой арматуры:");
    w.Value("- относительно оси Y: I_ys = ", units::QuarticCentimetres(r.I_ys), 2, " см4;");
    w.Value("- относительно оси Z: I_zs = ", units::QuarticCentimetres(r.I_zs), 2, " см4;");
    w.Blank();
    w.Line("Момент инерции бетонной части:");
    w.Value("- относительно оси Y: I_yb = ", units::QuarticCentimetres(r.I_yb), 2, " см4;");
    w.Value("- относительно оси Z: I_zb = ", units::QuarticCentimetres(r.I_zb), 2, " см4;");
    w.Blank();
    w.Line("Момент инерции приведённого сечения относительно его центра тяжести:");
    w.Value("- относительно оси Y: I_y,red = ", units::QuarticCentimetres(r.I_y_red), 2, " см4;");
    w.Value("- относительно оси Z: I_z,red = ", units::QuarticCentimetres(r.I_z_red), 2, " см4;");
    w.Blank();
    w.Value("Площадь приведённого сечения элемента: Ared = ", units::SquareCentimetres(r.Ared), 2,
            " см2;");
    w.Blank();
    w.Line("Радиус инерции приведённого сечения:");
    w.Value("- относительно оси Y: i_y,red = ", s.i_y_red, 2, " мм;");
    w.Value("- относительно оси Z: i_z,red = ", s.i_z_red, 2, " мм;");
    w.Blank();

    // The moment is divided by the axial force: a zero force stops the run here.
    const double Nx =
        NonZero(c.loads.Nx, "Продольная сила Nx равна нулю — эксцентриситеты M/N не определены");
    // The largest of three minimum eccentricities and the one from the load, in mm. L = 6000, B =
    // 400, Mz = 5e7 N·mm and Nx = 2e6 N give max(10, 13.3, 10, 25) = 25; with Mz = 0 it would be
    // 13.3.
    s.e0_y = std::max({c.L / 600, c.B / 30, 10.0, Div(c.loads.Mz, Nx)});
    // Same rule with H and My: e0_z belongs to bending about Y, although its name ends in z.
    s.e0_z = std::max({c.L / 600, c.H / 30, 10.0, Div(c.loads.My, Nx)});

    // The braces fill AxisInput by position, so their order must follow its fields.
    s.y = AxisFactor(w, c.materials, Nx,
                     {c.Ly, s.i_y_red, s.e0_y, c.B, r.I_y_red, r.I_ys, c.steel.Iy}, kAxisY);
    s.z = AxisFactor(w, c.materials, Nx,
                     {c.Lz, s.i_z_red, s.e0_z, c.H, r.I_z_red, r.I_zs, c.steel.Iz}, kAxisZ);
    return s;
}

}  // namespace vertan
