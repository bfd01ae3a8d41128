/*
 * Closes the check by turning the limit forces of the two axis passes and the lost-stability flag
 * into the verdict, while writing report sections 7 and 8. The buckling coefficient enters N_ult,
 * and N_ult, Nx and both limit forces go to ComputeUtilisation for Ncr and kmax. Arithmetic stays
 * in N and mm²; only the report lines convert to kN and cm².
 */
#include "calc/biaxial_check.h"

#include <algorithm>

#include "calc/verdict.h"
#include "util/checked_math.h"
#include "util/units.h"

namespace vertan {

// Neighbouring long-term pieces meet at their ends, so the value has no jump: at λ = 15 the third
// would give 0.90 − 0.02 · 5 = 0.80, where the fourth starts. For example, λ = 17 gives 0.80 −
// 0.04 · 2 = 0.72.
double BucklingCoefficient(double lambda, bool longTerm) {
    if (!longTerm) return 0.9 - 0.005 * (lambda - 10);
    if (lambda < 6) return 0.92;
    if (lambda < 10) return 0.92 - 0.005 * (lambda - 6);
    if (lambda < 15) return 0.90 - 0.02 * (lambda - 10);
    if (lambda < 20) return 0.80 - 0.04 * (lambda - 15);
    return 0.60;
}

BiaxialCheck ComputeBiaxialCheck(StageOutput& w, const CheckInputs& c, double Ny_max, double Nz_max,
                                 bool stabilityLost) {
    const MaterialSet& m = c.materials;
    const double Fst = c.steel.Fst;
    const int ns = c.layout.ns;
    const double lambda =
        std::min(Div(static_cast<double>(c.Lz), c.H), Div(static_cast<double>(c.Ly), c.B));
    // An unstated duration is not kLongTerm, so it takes the short-term formula.
    const double fi = BucklingCoefficient(lambda, c.duration == LoadDuration::kLongTerm);
    // Steel and bars are taken out of the gross area, so no area counts twice in the sum below:
    // 400 × 400 with Fst = 5000 and 1256 of bars leaves 153744 mm².
    const double Ab = c.B * c.H - Fst - ns * m.Fs;
    const double As_tot = ns * m.Fs;
    const double percentage = Div(As_tot + Fst, c.B * c.H) * 100;

    w.Line("7 ПРЕДЕЛЬНАЯ ПРОДОЛЬНАЯ СИЛА, КОТОРАЯ МОЖЕТ БЫТЬ ВОСПРИНЯТА ЭЛЕМЕНТОМ.");
    w.Blank();
    w.Line("Расчёт предельной продольной силы по СП 266.1325800.2016, формула 7.4.");
    w.Value("Коэффициент фи:             fi    = ", fi, 3, ";");
    // The ultimate force is divided by fi, not multiplied.
    const double N_ult = Div(m.Rb * Ab + m.Rsc * As_tot + m.Ry * Fst, fi);
    w.Value("Предельная продольная сила: N_ult = ", units::Kilonewtons(N_ult), 3, " кН;");
    w.Blank();
    w.Value("Площадь бетонного сечения:   Ab  = ", units::SquareCentimetres(Ab), 3, " см2;");
    w.Value("Площадь жёсткой арматуры: Ast = ", units::SquareCentimetres(Fst), 3, " см2;");
    w.Value("Общая площадь гибкой арматуры:       As,tot  = ", units::SquareCentimetres(As_tot), 3,
            " см2;");
    w.Blank();

    const double Nx = c.loads.Nx;
    const auto [Ncr, kmax] = ComputeUtilisation(Nx, Ny_max, Nz_max, N_ult);
    w.Line("8 РАСЧЁТ ПО ПРОЧНОСТИ НА ДЕЙСТВИЕ КОСОГО ИЗГИБА.");
    w.Blank();
    w.Line("Проверка поперечного сечения колонны по СП 266.1325800.2016, формула 7.3.");
    w.Value("Критическая продольная сила: Ncr  = ", units::Kilonewtons(Ncr), 3, " кН;");
    w.Value("Действующая продольная сила: Nx   = ", units::Kilonewtons(Nx), 3, " кН;");
    w.Value("Коэффициент использования:   kmax = ", kmax, 3, ";");
    w.Blank();
    // The flag goes in beside kmax because the forces passed to ComputeUtilisation do not carry
    // it.
    const bool ensured = StrengthEnsured(kmax, stabilityLost);
    w.Line(ensured ? kConclusionEnsured : kConclusionNotEnsured);
    // Filled by position: the order must follow the fields of BiaxialCheck, and a swap of two
    // doubles would still compile.
    return {fi, N_ult, Ab, Fst, As_tot, percentage, Ncr, kmax, ensured};
}

}  // namespace vertan
