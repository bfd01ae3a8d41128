/*
 * Computes two report sections of the check and writes each to the stage output while returning
 * its numbers. The first turns the deflection results into one eccentricity per bending plane; the
 * second derives the limiting relative zone height from the material values alone. Neither
 * function uses the other's result, so only the order of the report text fixes their order of
 * call.
 */
#include "calc/eccentricities.h"

#include "calc/bending_stage.h"
#include "util/checked_math.h"

namespace vertan {

Eccentricities ComputeEccentricities(StageOutput& w, const Deflection& d) {
    Eccentricities s;
    w.Line("3 ОПРЕДЕЛЕНИЕ ЭКСЦЕНТРИСИТЕТОВ.");
    w.Blank();
    w.Line("Расчёт производится по формулам СП 266.1325800.2016, пункт 7.1.2.4.");
    w.Line("Эксцентриситеты приложения продольной силы относительно");
    w.Line("центра тяжести сечения растянутого стержня гибкой арматуры");
    w.Line("с учётом случайного эксцентриситета и влияния изгиба:");
    // The XOY-plane eccentricity grows with the factor of the critical force about Z, and
    // the XOZ-plane one with the factor about Y.
    s.e_1_y = EccentricityE1(d.bendingY, d.e0_y, d.z.eta);
    s.e_1_z = EccentricityE1(d.bendingZ, d.e0_z, d.y.eta);
    // Two decimals apply to the printed text only; the returned record keeps the unrounded values.
    w.Value("- плоскость XOY: e_1,y = ", s.e_1_y, 2, " мм;");
    w.Value("- плоскость XOZ: e_1,z = ", s.e_1_z, 2, " мм;");
    w.Blank();
    return s;
}

LimitingHeight ComputeLimitingHeight(StageOutput& w, const MaterialSet& m) {
    LimitingHeight s;
    // The three divisors pass through NonZero before the heading of section 4 is written.
    const double Est = NonZero(m.Est,
                               "Модуль упругости стали Est равен нулю — граничная высота "
                               "сжатой зоны xi_st не определена");
    const double Es = NonZero(m.Es,
                              "Модуль упругости стали Es равен нулю — граничная высота "
                              "сжатой зоны xi_s не определена");
    const double eb2 = NonZero(m.epsilon_b2,
                               "Относительная деформация бетона εb2 равна нулю — "
                               "граничная высота сжатой зоны xi_R не определена");
    // Stronger steel lowers the limit: Ry = 350, Est = 206000 and eb2 = 0.0035 give 0.8 / (1 +
    // 0.485) ≈ 0.539.
    s.xi_st = Div(0.8, 1 + Div(Div(m.Ry, Est), eb2));
    s.xi_s = Div(0.8, 1 + Div(Div(m.Rs, Es), eb2));
    s.xi_R = s.xi_st < s.xi_s ? s.xi_st : s.xi_s;
    w.Line("4 ГРАНИЧНАЯ ОТНОСИТЕЛЬНАЯ ВЫСОТА СЖАТОЙ ЗОНЫ.");
    w.Blank();
    w.Line("Расчёт производится по формулам СП 63.13330.2018, пункт 8.1.6.");
    w.Value("Для жёсткой арматуры:        xi_st = ", s.xi_st, 3, ";");
    w.Value("Для стержневой арматуры:         xi_s  = ", s.xi_s, 3, ";");
    w.Value("Рабочее значение (минимальное):  xi_R  = ", s.xi_R, 3, ";");
    w.Blank();
    return s;
}

}  // namespace vertan
