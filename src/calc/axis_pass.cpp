/*
 * Takes one axis from the section description to its limit axial force. MakeAxisSection lays bars
 * and steel plates out by depth from the compressed face, so the scans and LimitMoment work
 * without knowing the axis. RunAxisPass finds the compressed height with the equilibrium scan,
 * turns to the accepted-height scan when the relative height exceeds xi_R, and feeds the final
 * height to LimitMoment and the moment to LimitForce. Results go into AxisPassResult and the
 * report in the order they are computed, so moving a step also moves its report lines.
 */
#include "calc/axis_pass.h"

#include "calc/axis_scan.h"
#include "calc/bending_stage.h"
#include "model/design_limits.h"
#include "util/checked_math.h"
#include "util/number_format.h"
#include "util/units.h"

namespace vertan {

bool HeightNotFound(const AxisPassResult& r) {
    return r.method2 && r.m2.delta > limits::kMaxHeightDelta;
}

AxisSection MakeAxisSection(const CheckInputs& s, Axis axis) {
    const SteelSection& st = s.steel;
    const MaterialSet& m = s.materials;
    const BarLayout& layout = s.layout;
    AxisSection a;
    a.da = m.da;
    a.Fs = m.Fs;
    a.Rb = m.Rb;
    a.Rs = m.Rs;
    a.Rsc = m.Rsc;
    a.Ry = m.Ry;
    a.barDepths.reserve(layout.ns);
    if (axis == Axis::Y) {
        a.D = s.H;
        a.W = s.B;
        for (int i = 0; i < layout.ns; ++i) a.barDepths.push_back(layout.bars[i].z);
        // The beam sits centred in the section. With H = 400, hst = 200 and tst = 10, g is 100 and
        // the flanges cover depths 100 to 110 and 290 to 300.
        const double g = (s.H - st.hst) / 2;
        a.plates = {PlateRect{(s.H - st.hwst) / 2, (s.H + st.hwst) / 2, st.sst},
                    PlateRect{g, g + st.tst, st.bst}, PlateRect{s.H - g - st.tst, s.H - g, st.bst}};
    } else {
        a.D = s.B;
        a.W = s.H;
        for (int i = 0; i < layout.ns; ++i) a.barDepths.push_back(layout.bars[i].y);
        // Seen along the other side, both flanges span the same depths and differ only across the
        // breadth, so the two equal rectangles are intended: dropping one would halve the flange
        // area. With B = 400 and bst = 100 each covers 150 to 250.
        const double k = (s.B - st.bst) / 2;
        a.plates = {PlateRect{(s.B - st.sst) / 2, (s.B + st.sst) / 2, st.hwst},
                    PlateRect{k, s.B - k, st.tst}, PlateRect{k, s.B - k, st.tst}};
    }
    return a;
}

// Sorts bars and plates by the same limits as AddBar and AddPlate, but sums signed moments about
// depth tr. It does its own sorting because x may be the height obtained by the second method,
// while the zoning kept there belongs to the accepted height.
void LimitMoment(const AxisSection& a, double x, double tr, double& ac, double& M_max) {
    double As_c = 0, Ast_c = 0, Q = 0, Ts = 0, Cs = 0, Tst = 0, Cst = 0;
    for (double ti : a.barDepths) {
        // A bar cut by the neutral line meets neither condition and adds nothing, nor is its area
        // taken from the concrete. With da = 20 and ti = 50 that holds for x between 40 and 60.
        if (ti - a.da / 2 >= x) {
            Ts += a.Fs * (tr - ti);
        } else if (x >= ti + a.da / 2) {
            As_c += a.Fs;
            Q += a.Fs * ti;
            Cs += a.Fs * (tr - ti);
        }
    }
    for (const PlateRect& r : a.plates) {
        const double A = r.w * (r.t2 - r.t1);
        if (r.t1 >= x) {
            Tst += A * (tr - (r.t1 + r.t2) / 2);
        } else if (x <= r.t2) {
            // The part below the line is tensioned and the part above compressed, each acting at
            // its own middle. For t1 = 100, t2 = 300, w = 10 and x = 150, At is 1500 at depth 225
            // and Ac is 500 at depth 125.
            const double At = r.w * (r.t2 - x);
            Tst += At * (tr - (x + r.t2) / 2);
            const double Ac = r.w * (x - r.t1);
            Ast_c += Ac;
            Q += Ac * (r.t1 + x) / 2;
            Cst += Ac * (tr - (r.t1 + x) / 2);
        } else {
            Ast_c += A;
            Q += A * (r.t1 + r.t2) / 2;
            Cst += A * (tr - (r.t1 + r.t2) / 2);
        }
    }
    const double concrete = a.W * x - As_c - Ast_c;
    // Centroid of the compressed rectangle less the steel inside it, whose first moment is Q.
    // Without steel, W = 400 and x = 200 give 100. At x = 0 there is no concrete and the test
    // avoids dividing zero by zero.
    ac = concrete == 0 ? 0 : Finite((a.W * (x * x) / 2 - Q) / concrete);
    // Tension is subtracted with its signed arm: steel above tr lowers the moment, steel below tr
    // has a negative arm and raises it.
    M_max = Finite(a.Rb * concrete * (tr - ac) + a.Rsc * Cs + a.Ry * Cst - a.Ry * Tst - a.Rs * Ts);
}

namespace {

// Lines 5 to 17 of a pass: the tensioned centroid, working depth and the zone areas.
void WriteZoning(StageOutput& w, const Zoning& z, double h0) {
    w.Line("Расстрояние от центра тяжести растянутой арматуры");
    w.Value("до растянутой грани сечения: a1 = ", z.at, 3, " мм;");
    w.Value("Рабочая высота сечения:      h0 = ", h0, 3, " мм;");
    w.Blank();
    w.Line("Площади растянутых сечений:");
    w.Value("- жёсткая арматура: ", z.Ast_t, 3, " мм2;");
    w.Value("- гибкая арматура:  ", z.As_t, 3, " мм2;");
    w.Blank();
    w.Line("Площади сжатых сечений:");
    w.Value("- жёсткая арматура: ", z.Ast_c, 3, " мм2;");
    w.Value("- гибкая арматура:  ", z.As_c, 3, " мм2;");
    w.Value("- бетон:            ", z.Ab_c, 3, " мм2;");
    w.Blank();
}

}  // namespace

AxisPassResult RunAxisPass(StageOutput& w, const CheckInputs& c, const AxisLoad& load, Axis axis,
                           ScanMethod scan) {
    const bool Y = axis == Axis::Y;
    const AxisSection a = MakeAxisSection(c, axis);
    AxisPassResult r;
    w.Line(Y ? "5 РАСЧЁТ ОТНОСИТЕЛЬНО ОСИ Y." : "6 РАСЧЁТ ОТНОСИТЕЛЬНО ОСИ Z.");
    w.Blank();
    w.Line("Расчёт высоты сжатой зоны сечения по СП 266.1325800.2016, формула 7.2.");
    const EquilibriumResult eq = ScanEquilibrium(a, load.Nx, scan);
    r.x1 = eq.x;
    r.zoning1 = eq.zoning;
    r.h0_1 = a.D - eq.zoning.at;
    w.Value(Y ? "Высота сжатой зоны сечения:  xz = " : "Высота сжатой зоны сечения:  xy = ", r.x1,
            2, " мм;");
    WriteZoning(w, r.zoning1, r.h0_1);

    // The verdict uses the unrounded ratio while the report shows two decimals, so 0.554 against
    // 0.55 prints as equal and still fails.
    const double ratio = Div(r.x1, r.h0_1);
    r.conditionMet = ratio <= load.xi_R;
    if (w.reporting()) {
        const char sep = w.separator();
        w.Line(std::string(Y ? "xz/h0 = " : "xy/h0 = ") + FormatFixed(ratio, 2, sep) +
               " <= xi_R = " + FormatFixed(load.xi_R, 2, sep) +
               (r.conditionMet ? " - условие выполняется;" : " - условие не выполняется;"));
    }
    w.Blank();
    r.x = r.x1;
    if (!r.conditionMet) {
        r.method2 = true;
        w.Line("Расчёт высоты сжатой зоны сечения по СТО КВИР 47906318.001-018-4, формула 4.7.");
        // The expected height only speeds up the fast scan; it does not change the result.
        r.m2 = ScanAcceptedHeight(a, load.Nx, load.xi_R, scan,
                                  Y ? c.expectedHeightY : c.expectedHeightZ);
        // The moment is taken at the obtained height, not the accepted one, though the areas
        // printed below belong to the accepted height xi. The two differ by delta.
        r.x = r.m2.xz;
        w.Value("Принятая высота сжатой зоны сечения:   xi = ", r.m2.xi, 2, " мм;");
        w.Value(Y ? "Полученная высота сжатой зоны сечения: xz = "
                  : "Полученная высота сжатой зоны сечения: xy = ",
                r.m2.xz, 2, " мм;");
        w.Value("Разница между принятой и полученной величиной: delta = ", r.m2.delta, 2, " мм;");
        // The pass carries on after the warning, so callers must ask HeightNotFound before relying
        // on N_max. The text spells out its own limit and does not follow the constant.
        if (HeightNotFound(r))
            w.Line("Внимание: delta > 1 мм — равновесие сжатой зоны не найдено.");
        WriteZoning(w, r.m2.zoning, r.m2.h0);
    }

    // Moments are taken about the line of the tensioned corner bars.
    const double tensioned = Y ? c.a2 : c.a1;
    LimitMoment(a, r.x, a.D - tensioned, r.ac, r.M_max);
    w.Line("Центр тяжести сжатого бетона относительно наиболее");
    w.Value("сжатой точки поперечного сечения: a2 = ", r.ac, 3, " мм;");
    w.Blank();
    w.Line("Расчёт предельной продольной силы по СП 266.1325800.2016, формула 7.1.");
    w.Value(Y ? "Предельный момент:          My_max = " : "Предельный момент:          Mz_max = ",
            units::KilonewtonMetres(r.M_max), 2, " кН*м;");
    // The eccentricity must be measured from the same bar line as M_max, or the quotient is not a
    // force at equilibrium.
    r.N_max = LimitForce(r.M_max, load.e);
    w.Value(Y ? "Предельная продольная сила: Ny_max = " : "Предельная продольная сила: Nz_max = ",
            units::Kilonewtons(r.N_max), 2, " кН;");
    w.Blank();
    return r;
}

}  // namespace vertan
