/*
 * Tests the column section against its construction rules and supplies the Russian message for the
 * first one broken. CheckConstruction reads the input texts and compares the bar geometry first,
 * then brings the project state up to date in stages for the reinforcement percentage and the
 * slenderness. A failure returns at once, so the refreshes that come after it are not made. The
 * finding carries just a check and a number; ConstructiveMessage takes the wording and the number
 * format from the table.
 */
#include "calc/constructive_checks.h"

#include <cmath>

#include "calc/reduced_section.h"
#include "calc/section_layout.h"
#include "model/catalogue.h"
#include "model/corner_offsets.h"
#include "model/design_limits.h"
#include "model/number_text.h"
#include "util/checked_math.h"
#include "util/number_format.h"

namespace vertan {

namespace {

using enum ConstructiveCheck;
using enum MessageValue;

constexpr char kSlendernessTail[] =
    " превышает допустимое значение 80,0 (п. 8.3.2.3 СП 266.1325800)";

// The limits stand here as plain text (12 мм, 15%, 80,0), while CheckConstruction compares with
// the constants of limits::, so a changed limit must be changed in both places. Rows are found by
// their check, not by their position.
constexpr ConstructiveRule kRules[] = {
    {kBarDiameter, "Диаметр арматуры менее 12 мм", kNotShown, ""},
    {kCover, "Ограничение на толщину защитного слоя бетона нарушено на ", kShortest, " мм"},
    // The horizontal offset is limited by a quarter of the width B, the vertical one by a
    // quarter of the height H.
    {kHorizontalOffset, "Горизонтальная привязка задана больше четверти ширины сечения", kNotShown,
     ""},
    {kVerticalOffset, "Вертикальная привязка задана больше четверти высоты сечения", kNotShown, ""},
    {kFlangeToBarZ, "Расстояние по оси Z от полки двутавра до стержня менее ", kShortest, " мм"},
    {kFlangeToBarY, "Расстояние по оси Y от полки двутавра до стержня менее ", kShortest, " мм"},
    {kReinforcement, "Процент армирования жесткой и гибкой арматурой равен ", kOneDecimal,
     "%, что превышает допустимое значение 15% (п. 8.3.5.1 СП 266.1325800)"},
    {kSlendernessZ, "Гибкость в направлении оси Z ", kOneDecimal, kSlendernessTail},
    {kSlendernessY, "Гибкость в направлении оси Y ", kOneDecimal, kSlendernessTail},
};

}  // namespace

std::span<const ConstructiveRule> ConstructiveRules() {
    return kRules;
}

ConstructiveFinding CheckConstruction(ProjectState& p) {
    const ColumnInput& in = p.input;
    const double da = NumberFromText(in.ED_da);
    const double r = da / 2;
    const CornerOffsets off = CornerOffsetsFrom(in, da);
    // Half a diameter less than the corner offset: da = 20 and a1 = 35 give c1 = 25.
    const double c1 = off.a1 - r;
    const double c2 = off.a2 - r;
    const double H = NumberFromText(in.ED_H);
    const double B = NumberFromText(in.ED_B);
    const SteelSection& st = p.steel;

    if (da < limits::kMinBarDiameter) return {kBarDiameter, limits::kMinBarDiameter - da};
    // Each cover must be at least one bar diameter, and the larger shortfall is reported: da = 20,
    // c1 = 15 and c2 = 12 fall short by 5 and 8, so the message says 8 мм.
    if (da > c1 || da > c2) {
        const double d1 = da - c1, d2 = da - c2;
        return {kCover, d1 > d2 ? d1 : d2};
    }
    if (c1 > B / 4) return {kHorizontalOffset, c1};
    if (c2 > H / 4) return {kVerticalOffset, c2};
    if (c1 + 2 * da > (H - st.hst) / 2) return {kFlangeToBarZ, da};
    if (c2 + 2 * da > (B - st.bst) / 2) return {kFlangeToBarY, da};

    UpdateSteelSection(p.input, p.steel);
    const double mu = Div(p.layout.ns * p.materials.Fs + p.steel.Fst, B * H) * 100;
    if (mu > limits::kMaxReinforcementPercent) return {kReinforcement, mu};

    // The reduced section below is computed from the materials, steel and layout held in p, so the
    // state is recomputed before it.
    p.Recompute();
    const ReducedSection red =
        ComputeReducedSection(p.materials, p.steel, p.layout, H, B, AreaGrouping::kNetConcrete);
    const double L = std::fabs(NumberFromText(in.ED_L));
    // Effective length over the radius of gyration: L = 6000, a length factor of 1 and a radius of
    // 100 give 60.
    const double lambdaZ = Div(L * LengthFactor(in.CB_L0_Z), Sqrt(Div(red.I_z_red, red.Ared)));
    const double lambdaY = Div(L * LengthFactor(in.CB_L0_Y), Sqrt(Div(red.I_y_red, red.Ared)));
    if (lambdaZ > limits::kMaxSlenderness) return {kSlendernessZ, lambdaZ};
    if (lambdaY > limits::kMaxSlenderness) return {kSlendernessY, lambdaY};
    return {};
}

std::string ConstructiveMessage(const ConstructiveFinding& finding, char separator) {
    for (const ConstructiveRule& rule : kRules) {
        if (rule.check != finding.check) continue;
        switch (rule.value) {
            case kNotShown:
                return rule.before;
            case kShortest:
                return rule.before + FormatGeneral(finding.value, separator) + rule.after;
            case kOneDecimal:
                return rule.before + FormatFixed(finding.value, 1, separator) + rule.after;
        }
    }
    // Reached when no row matches, as for kNone.
    return " ";
}

}  // namespace vertan
