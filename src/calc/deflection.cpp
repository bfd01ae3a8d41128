/*
 * Computes how much the column's bending enlarges the moments and writes the working into the
 * report as it goes. The reduced section gives a radius of gyration for each axis, the loads give
 * the eccentricities, and DeflectionAbout combines them into the result for that axis. Printing
 * and calculation are interleaved, so the order of the statements is also the order of the report.
 * A caller that wants the numbers alone passes a StageOutput built from null pointers.
 */
#include "calc/deflection.h"

#include "util/checked_math.h"
#include "util/units.h"

namespace vertan {

Deflection ComputeDeflection(StageOutput& w, const CheckInputs& c) {
    Deflection s;
    s.red = ComputeReducedSection(c.materials, c.steel, c.layout, c.H, c.B, AreaGrouping::kRunning);
    const ReducedSection& r = s.red;
    // Rounded to single precision here, so the printed radius and the slenderness below use the
    // same value. I = 1.6e9 and A = 160000 give 100 mm.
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
    s.bendingY = MakeBendingAxis(c, r, Axis::Y);
    s.bendingZ = MakeBendingAxis(c, r, Axis::Z);
    // The axes cross over: bendingY takes Mz and bendingZ takes My. Mz = 5e7 and Nx = 1e6 give a
    // ratio of 50 mm, subject to the accidental minimum of the axis.
    s.e0_y = FirstOrderEccentricity(s.bendingY, c.loads.Mz, Nx);
    s.e0_z = FirstOrderEccentricity(s.bendingZ, c.loads.My, Nx);

    const double Eb1 = c.materials.Eb1;
    // Y goes before Z because each call writes its own part of the report.
    s.y = DeflectionAbout(w, Axis::Y, s.bendingY, Slenderness(s.bendingY, s.i_y_red), Eb1, Nx,
                          s.e0_y);
    s.z = DeflectionAbout(w, Axis::Z, s.bendingZ, Slenderness(s.bendingZ, s.i_z_red), Eb1, Nx,
                          s.e0_z);
    return s;
}

}  // namespace vertan
