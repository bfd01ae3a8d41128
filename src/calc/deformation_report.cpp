/*
 * Prints the result of the deformation check as a numbered section of the report. It calculates
 * nothing beyond ratios and unit conversions; the figures come from a finished DeformationCheck.
 * WriteDeformationSection sets the order: material diagrams, design forces, then either the loss
 * of stability or the load factor with its strains, and last the comparison with the limit-force
 * check and the conclusion. A check that stopped with an error goes through WriteDeformationFault
 * instead, which prints the heading and the reason but no conclusion.
 */
#include "calc/deformation_report.h"

#include "util/units.h"

namespace vertan {

namespace {

void WriteDiagrams(ReportWriter& w, const DeformationSection& s) {
    const ConcreteDiagram& c = s.concrete;
    w.Line("Диаграмма состояния бетона двухлинейная, сопротивление растяжению не учитывается:");
    w.Value("- расчётное сопротивление сжатию:            Rb = ", c.Rb, 3, " МПа;");
    w.Value("- деформация начала горизонтального участка: epsilon_b1,red = ", c.eb1red, 4, ";");
    w.Value("- предельная деформация при сжатии всего сечения: epsilon_b0 = ", c.eb0, 4, ";");
    w.Value("- предельная деформация при растянутой части сечения: epsilon_b2 = ", c.eb2, 4, ";");
    w.Line("Диаграммы стержневой арматуры и стали двутавра упругопластические:");
    w.Value("- стержни: Es  = ", s.barSteel.E, 1, " МПа;");
    w.Value("           Rs  = ", s.barSteel.Rt, 2, " МПа;");
    w.Value("           Rsc = ", s.barSteel.Rc, 2, " МПа;");
    // One strength is printed for the profile because DeformationSectionFrom gives it the same Ry
    // in tension and compression; the bars have two.
    w.Value("- двутавр: Est = ", s.profileSteel.E, 1, " МПа;");
    w.Value("           Ry  = ", s.profileSteel.Rt, 2, " МПа;");
    w.Value("- предельная деформация растяжения: epsilon_s,ult = ", kSteelStrainLimit, 3, ";");
    w.Blank();
}

// The moments already contain the deflection factors, so the formulas in the text explain the
// values and are not evaluated here.
void WriteDesignForces(ReportWriter& w, const DeformationCheck& r) {
    w.Line("Расчётные усилия с учётом влияния прогибов (раздел 2):");
    w.Value("- продольная сила:  N    = ", units::Kilonewtons(r.design.N), 3, " кН;");
    w.Value("- момент:           My,d = Nx * e0_z * etay = ", units::KilonewtonMetres(r.design.My),
            3, " кН*м;");
    w.Value("- момент:           Mz,d = Nx * e0_y * etaz = ", units::KilonewtonMetres(r.design.Mz),
            3, " кН*м;");
    w.Blank();
}

// Serves both the plane at the design forces and the plane at the limit; the caller prints the
// line that says which one it is.
void WriteStrains(ReportWriter& w, const PlaneReading& p) {
    w.Value("- наибольшее укорочение бетона: epsilon_b,max = ", p.concreteStrain, 5, ";");
    w.Value("  предельное значение:          epsilon_b,ult = ", p.concreteLimit, 5, ";");
    // The limit belongs to this plane and is not a fixed number, as it depends on how much of the
    // section is compressed. A strain of 0.0028 against 0.0035 gives 0.800.
    w.Value("  отношение к предельному:      ", p.concreteStrain / p.concreteLimit, 3, ";");
    w.Value("- наибольшее удлинение стали:   epsilon_s,max = ", p.tensionStrain, 5, ";");
    // The 0,025 in the text is typed in, while the division uses kSteelStrainLimit, so the two
    // have to be changed together. An elongation of 0.005 gives 0.200.
    w.Value("  отношение к предельному 0,025: ", p.tensionStrain / kSteelStrainLimit, 3, ";");
    // Without a neutral line the depth and angle are still at their zero defaults, so they are not
    // printed.
    if (p.hasNeutralLine) {
        w.Value("- нейтральная линия: расстояние от наиболее сжатого угла ", p.neutralDepth, 1,
                " мм;");
        w.Value("  угол нейтральной линии к оси Y ", p.neutralAngle, 1, " град.;");
    } else {
        w.Line("- нейтральная линия не пересекает сечение;");
    }
}

void WriteFactor(ReportWriter& w, const DeformationCheck& r) {
    // Lost stability also leaves lambda at 0, but the caller handles that case before coming here,
    // so zero now means that the section carries nothing in this direction. Returning early also
    // keeps an infinite 1 / lambda out of the report.
    if (r.lambda <= 0) {
        w.Line(
            "Сечение не воспринимает усилий этого направления ни при каком коэффициенте "
            "нагрузки: lambda = 0.");
        return;
    }
    w.Line("Наибольший коэффициент, на который можно умножить расчётные усилия при условии");
    w.Line("равновесия и ограничения деформаций бетона и стали:");
    w.Value("                              lambda = ", r.lambda, 3, ";");
    w.Value("Коэффициент использования:    kНДМ = 1 / lambda = ", r.k(), 3, ";");
    w.Blank();
    // There are three outcomes. From 1 upwards the strains are those at the design forces, or a
    // note that their plane was not found. Below 1 no such plane was sought, so the limit plane is
    // shown: with lambda = 0.8 its strains belong to 80 % of the design forces, and kНДМ is 1.25.
    if (r.lambda >= 1 && r.designPlaneFound) {
        w.Line("Деформации при расчётных усилиях:");
        WriteStrains(w, r.atDesign);
    } else if (r.lambda >= 1) {
        w.Line("Плоскость деформаций при расчётных усилиях не найдена.");
    } else {
        w.Line("Расчётные усилия превышают несущую способность сечения; деформации");
        w.Line("в предельном состоянии (усилия, умноженные на lambda):");
        WriteStrains(w, r.atLimit);
    }
}

void Heading(ReportWriter& w, int number) {
    w.Blank();
    w.Line(std::to_string(number) + " ПРОВЕРКА ПО НЕЛИНЕЙНОЙ ДЕФОРМАЦИОННОЙ МОДЕЛИ.");
    w.Blank();
}

}  // namespace

void WriteDeformationFault(ReportWriter& w, int number, const std::string& why) {
    Heading(w, number);
    w.Line("Проверка по деформационной модели не выполнена: " + why);
}

void WriteDeformationSection(ReportWriter& w, int number, const DeformationCheck& r,
                             const LimitForceVerdict& limitForce) {
    Heading(w, number);
    w.Line("Расчёт по нелинейной деформационной модели: плоскость деформаций, диаграммы");
    w.Line("состояния материалов, равновесие усилий и ограничение деформаций");
    w.Line("(СП 63.13330.2018, пункты 8.1.20 - 8.1.30).");
    w.Blank();
    WriteDiagrams(w, r.section);
    WriteDesignForces(w, r);
    // The factor was not computed in this case, so WriteFactor is skipped; the comparison and the
    // conclusion still follow.
    if (r.stabilityLost) {
        w.Line("Продольная сила не меньше критической силы: устойчивость колонны не обеспечена,");
        w.Line("проверка сечения по деформационной модели не выполняется.");
    } else {
        WriteFactor(w, r);
    }
    w.Blank();
    w.Line("Проверка по предельным усилиям (раздел 8): kmax = " + limitForce.kmaxText + " - " +
           (limitForce.ensured ? "прочность обеспечена." : "прочность НЕ обеспечена."));
    // The verdicts are compared, not the two coefficients, so different numbers on the same side
    // of the limit do not bring up this note.
    if (r.ensured() != limitForce.ensured)
        w.Line(
            "Выводы двух проверок различаются: почему и что делать, сказано в руководстве "
            "пользователя (глава «Проверка по деформационной модели»).");
    // Lost stability makes ensured() false, so that case ends with the negative conclusion as
    // well.
    w.Line(r.ensured() ? kDeformationConclusionEnsured : kDeformationConclusionNotEnsured);
}

}  // namespace vertan
