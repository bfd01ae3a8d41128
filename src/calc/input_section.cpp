/*
 * Writes report section 1, the input data, without computing any strength or geometry. The numbers
 * come from CheckInputs, while ProjectState supplies the choices behind them: the selected list
 * items and which values were entered by hand. Both must therefore describe the same state of the
 * project. The subsection numbers are fixed in the texts, so the functions have to be called in
 * the order they stand here, with WriteSteelAndConcrete first because it writes the section title.
 */
#include "calc/input_section.h"

#include "model/catalogue.h"
#include "util/checked_math.h"
#include "util/units.h"

namespace vertan {

namespace {

constexpr const char* kMpa = " МПа;";
constexpr const char* kMpaManual = " МПа; (задано вручную)";

// Chooses only the ending of the line. The value printed before it comes from the material set
// whether or not it was entered by hand.
const char* MpaSuffix(const MaterialOverrides& overrides, Override o) {
    return overrides.IsSet(o) ? kMpaManual : kMpa;
}

}  // namespace

// A value set by hand has no derivation to show, so the lines that lead to it are left out and its
// own line is marked instead. Each override is tested separately, as one section can mix both
// kinds.
void WriteSteelAndConcrete(StageOutput& w, const CheckInputs& c, const ProjectState& p) {
    const ColumnInput& in = p.input;
    const SteelSection& st = c.steel;
    const MaterialSet& m = c.materials;
    w.Line("1 ИСХОДНЫЕ ДАННЫЕ.");
    w.Blank();
    w.Line("1.1 ХАРАКТЕРИСТИКИ ЖЁСТКОЙ АРМАТУРЫ.");
    w.Blank();
    // An index outside 0 to kSeriesCount - 1 drops the section name, but the dimensions below are
    // still written.
    const int series = in.ComboBox_type_dvutavr;
    if (series >= 0 && series < kSeriesCount)
        w.Line("Сечение:         " + SeriesItemText(in, series));
    w.Value("Высота двутавра: hst  = ", st.hst, 1, " мм;");
    w.Value("Высота стенки:   hwst = ", st.hwst, 1, " мм;");
    w.Value("Толщина стенки:  sst  = ", st.sst, 1, " мм;");
    w.Value("Ширина полки:    bst  = ", st.bst, 1, " мм;");
    w.Value("Толщина полки:   tst  = ", st.tst, 1, " мм;");
    w.Blank();
    // Dimensions are printed in mm as stored, while areas and moments of inertia are converted:
    // 9000 mm² appears as 90.00 cm2 and 5e7 mm⁴ as 5000.00 cm4.
    w.Value("Площадь сечения: Fst  = ", units::SquareCentimetres(st.Fst), 2, " см2;");
    w.Value("Момент инерции относительно оси Y:  Iy   = ", units::QuarticCentimetres(st.Iy), 2,
            " см4;");
    w.Value("Момент инерции относительно оси Z:  Iz   = ", units::QuarticCentimetres(st.Iz), 2,
            " см4;");
    w.Blank();
    if (!p.overrides.IsSet(Override::Ry)) {
        // Norms 0 and 1 share one list of steels and norm 2 has its own. For another index the
        // steel name is skipped, yet Ryn and the two factors still follow.
        if (in.CB_steel_norm == 0 || in.CB_steel_norm == 1)
            w.Line("Сталь двутавра:                      " +
                   ItemText(items::kSteelSp, in.CB_steel_SP));
        else if (in.CB_steel_norm == 2)
            w.Line("Сталь двутавра:                      " +
                   ItemText(items::kSteelGost, in.CB_steel_GOST));
        // The plain ending is enough here, since this branch runs only when Ry was not set by
        // hand.
        w.Value("Предел текучести стали:              Ryn = ", m.Ryn, 1, kMpa);
        w.Value("Коэффициент надёжности по материалу: Ym  = ", m.Ym, 3, ";");
        w.Value("Коэффициент условия работы:          Yc  = ", m.Yc, 3, ";");
    }
    w.Value("Расчётное сопротивление стали:       Ry  = ", m.Ry, 1,
            MpaSuffix(p.overrides, Override::Ry));
    w.Value("Модуль упругости стали:              Est = ", m.Est, 1,
            MpaSuffix(p.overrides, Override::Est));
    w.Blank();

    w.Line("1.2 ХАРАКТЕРИСТИКИ БЕТОНА.");
    w.Blank();
    // The concrete class stays in the report as long as at least one of these four values is not
    // manual. With Rb, Eb and Eb1 set but epsilon_b2 not, the class line is still written.
    const bool allConcrete = p.overrides.IsSet(Override::Rb) &&
                             p.overrides.IsSet(Override::epsilon_b2) &&
                             p.overrides.IsSet(Override::Eb) && p.overrides.IsSet(Override::Eb1);
    if (!allConcrete)
        w.Line("Класс бетона:                      " +
               ItemText(items::kConcreteClass, in.CB_class_betona));
    // Depends on Rb alone: setting the other three by hand does not hide these lines.
    if (!p.overrides.IsSet(Override::Rb)) {
        w.Value("Нормативное сопротивление сжатию:  Rbn = ", m.Rbn, 1, kMpa);
        w.Value("Коэффициент надёжности по бетону:  Yb  = ", m.Yb, 3, ";");
        w.Value("Коэффициент условия работы бетона: Ybi = ", m.Ybi, 3, ";");
    }
    w.Value("Коэффициент условия работы бетона: Rb  = ", m.Rb, 3,
            MpaSuffix(p.overrides, Override::Rb));
    // A strain has no unit, so MpaSuffix cannot be used. Four decimals are needed because a value
    // such as 0.0035 would print as 0.00 with two.
    w.Value("Относительная деформация бетона:   epsilon_b2 = ", m.epsilon_b2, 4,
            p.overrides.IsSet(Override::epsilon_b2) ? "; (задано вручную)" : ";");
    w.Value("Модуль упругости при сжатии:       Eb  = ", m.Eb, 1,
            MpaSuffix(p.overrides, Override::Eb));
    // Humidity and creep are shown only as the source of Eb1, so a manual Eb1 hides both.
    if (!p.overrides.IsSet(Override::Eb1)) {
        w.Line("Относительная влажность воздуха:   " + ItemText(items::kHumidity, in.CB_vlazhnost));
        w.Value("Коэффициент ползучести бетона:     fi_b,cr = ", m.fi_b_cr, 1, ";");
    }
    w.Value("Модуль деформации:                 Eb1 = ", m.Eb1, 3,
            MpaSuffix(p.overrides, Override::Eb1));
}

void WriteBars(StageOutput& w, const CheckInputs& c, const ProjectState& p) {
    const MaterialSet& m = c.materials;
    // The concrete part ends without an empty line, so the separator is written here.
    w.Blank();
    w.Line("1.3 ХАРАКТЕРИСТИКИ ГИБКОЙ АРМАТУРЫ.");
    w.Blank();
    // Rsn and gamma_s explain Rs only. Rsc and Es have overrides of their own and no lines of
    // derivation.
    if (!p.overrides.IsSet(Override::Rs)) {
        w.Value("Нормативное сопротивление арматуры: Rsn = ", m.Rsn, 2, kMpa);
        w.Value("Коэффициент надёжности по арматуре: gamma_s = ", m.gamma_s, 2, ";");
    }
    w.Value("Расчётное сопротивление растяжению: Rs  = ", m.Rs, 2,
            MpaSuffix(p.overrides, Override::Rs));
    w.Value("Расчётное сопротивление сжатию:     Rsc = ", m.Rsc, 2,
            MpaSuffix(p.overrides, Override::Rsc));
    w.Value("Модуль упругости:                   Es  = ", m.Es, 1,
            MpaSuffix(p.overrides, Override::Es));
    w.Value("Диаметр арматурного стержня:        da  = ", m.da, 1, " мм;");
    // The area of one bar stays in mm², unlike the I-beam area, which is given in cm².
    w.Value("Площадь сечения стержня:            Fs  = ", m.Fs, 2, " мм2;");
    // Small bars come close to the resolution of two decimals: a 12 mm bar has about 1018 mm⁴,
    // printed as 0.10 cm4.
    w.Value("Момент инерции стержня:             Is  = ", units::QuarticCentimetres(m.Is), 2,
            " см4;");
    w.Blank();
}

// Takes the loads and duration directly and needs no project state. Forces arrive in N and moments
// in N·mm, so 2e6 is printed as 2000.0 kN and 5e7 as 50.0 kN·m.
void WriteLoads(StageOutput& w, const CheckLoads& loads, LoadDuration duration) {
    w.Line("1.4 НАГРУЗКИ.");
    w.Blank();
    // A duration that is neither of the two writes no line at all, and the loads follow directly.
    if (duration == LoadDuration::kLongTerm)
        w.Line("Воздействие нагрузок:               продолжительное;");
    else if (duration == LoadDuration::kShortTerm)
        w.Line("Воздействие нагрузок:               не продолжительное;");
    w.Value("Нормальная сила:                    Nx = ", units::Kilonewtons(loads.Nx), 1, " кН;");
    w.Value("Изгибающий момент относительно оси Y:  My = ", units::KilonewtonMetres(loads.My), 1,
            " кН*м;");
    w.Value("Изгибающий момент относительно оси Z:  Mz = ", units::KilonewtonMetres(loads.Mz), 1,
            " кН*м;");
    w.Blank();
}

// Everything here comes from CheckInputs. Lengths are already in mm and are printed without
// conversion.
void WriteGeometry(StageOutput& w, const CheckInputs& s) {
    const BarLayout& L = s.layout;
    w.Line("1.5 ГЕОМЕТРИЧЕСКИЕ ПАРАМЕТРЫ КОЛОННЫ.");
    w.Blank();
    w.Value("Высота поперечного сечения колонны: H = ", s.H, 1, " мм;");
    w.Value("Ширина поперечного сечения колонны: B = ", s.B, 1, " мм;");
    w.Blank();
    w.Line("Горизонтальное расстояние от грани колонны");
    w.Value("до центра тяжести углового стержня арматуры: a1 =    ", s.a1, 1, " мм;");
    w.Line("Вертикальное расстояние от грани колонны");
    w.Value("до центра тяжести углового стержня арматуры: a2 =    ", s.a2, 1, " мм;");
    // Counts go through Integer so that they appear without decimals, unlike the lengths around
    // them.
    w.Integer("Количество рядов арматурных стержней:        n_row = ", L.n_row, ";");
    w.Integer("Количество стержней во внешнем ряду:         n_col = ", L.n_col, ";");
    w.Value("Шаг стержней по горизонтали:                 step1 = ", L.step1, 1, " мм;");
    w.Value("Шаг стержней по вертикали:                   step2 = ", L.step2, 1, " мм;");
    w.Integer("Общее количество арматурных стержней:        ns = ", L.ns, ";");
    w.Blank();
    // Fixed text, written for every column: it states the assumption that the I-beam is centred in
    // the concrete.
    w.Line("Центр тяжести двутаврого сечения жёсткой арматуры");
    w.Line("совпадает с центром тяжести бетона");
    w.Blank();
    // These are the effective lengths, the same Ly and Lz that ComputeDeflection hands to
    // AxisFactor as L0.
    w.Value("Расчётная длина относительно оси Y: Ly = ", s.Ly, 1, " мм;");
    w.Value("Расчётная длина относительно оси Z: Lz = ", s.Lz, 1, " мм;");
    w.Blank();
}

}  // namespace vertan
