/*
 * Derives the strengths, moduli and bar properties of the column from the input texts, the list
 * positions and fixed tables. RecomputeMaterials runs the steps in order, and ApplyOverride is
 * called right after a value is computed, so a hand-set value feeds the steps that follow it. The
 * override rows work both ways: a set row supplies its member, and an unset row receives the
 * computed value as text. A throw stops the run midway, with the earlier steps already stored in
 * the caller's objects.
 */
#include "model/materials.h"

#include <algorithm>
#include <vector>

#include "model/number_text.h"
#include "util/checked_math.h"
#include "util/errors.h"
#include "util/number_format.h"

namespace vertan {

namespace {

struct ConcreteRow {
    double Rbn, Eb, fi[3];  // creep coefficient: above 75 %, 40–75 %, below 40 %
};

// The position of a row is the position of the concrete class in its list, so the order here must
// match that list.
constexpr ConcreteRow kConcrete[] = {
    {7.5, 19000, {2.8, 3.9, 5.6}},  {11.0, 24000, {2.4, 3.4, 4.8}}, {15.0, 27500, {2.0, 2.8, 4.0}},
    {18.5, 30000, {1.8, 2.5, 3.6}}, {22.0, 32500, {1.6, 2.3, 3.2}}, {25.5, 34500, {1.5, 2.1, 3.0}},
    {29.0, 36000, {1.4, 1.9, 2.8}}, {32.0, 37000, {1.3, 1.8, 2.6}}, {36.0, 38000, {1.2, 1.6, 2.4}},
    {39.5, 39000, {1.1, 1.5, 2.2}}, {43.0, 39500, {1.0, 1.4, 2.0}},
};

// A grade: base value, then (threshold, value) steps; the largest threshold strictly exceeded
// by the governing thickness gives the value.
struct Step {
    double over, value;
};
struct Grade {
    double base;
    std::vector<Step> steps;
};

// Indexed by grade position. Neighbouring rows with equal values are separate grades, and dropping
// one would shift every grade after it.
const std::vector<Grade> kStandard0 = {
    {255, {{10, 245}, {20, 235}, {40, 225}, {100, 205}}},
    {255, {{10, 245}, {20, 235}, {40, 225}, {100, 205}}},
    {345, {{10, 325}, {20, 305}, {40, 285}, {100, 275}}},
    {345, {{10, 325}, {20, 305}, {40, 285}, {100, 275}}},
    {355, {{20, 345}, {40, 335}, {60, 325}, {80, 315}, {100, 295}}},
    {355, {{20, 345}, {40, 335}, {60, 325}, {80, 315}, {100, 295}}},
    {390, {{20, 375}, {40, 360}, {60, 345}, {80, 330}, {100, 315}}},
    {440, {{20, 425}, {40, 410}, {60, 395}, {80, 380}, {100, 365}}},
};

const std::vector<Grade> kStandard1 = {
    {255, {{10, 245}, {20, 235}, {40, 235}, {60, 225}, {80, 215}, {100, 200}}},
    {255, {{10, 245}, {20, 235}, {40, 235}, {60, 225}, {80, 215}, {100, 200}}},
    {345, {{10, 325}, {20, 305}, {40, 285}}},
    {345, {{10, 325}, {20, 305}, {40, 285}}},
    {355, {{20, 345}, {40, 335}, {60, 325}, {80, 315}, {100, 295}}},
    {355, {{20, 345}, {40, 335}}},
    {370, {{60, 360}, {80, 350}, {100, 330}}},
    {440, {{20, 430}, {30, 420}, {80, 400}, {100, 380}}},
};

// A grade without steps, like the fourth, has its base value at every thickness.
const std::vector<Grade> kStandard2 = {
    {245, {{20, 235}}},
    {255, {{10, 245}, {20, 235}}},
    {345, {{10, 325}, {20, 305}}},
    {345, {}},
    {355, {{16, 345}}},
    {355, {{16, 345}}},
    {390, {{10, 380}, {20, 370}}},
};

// The limits stand twice, as numbers for the check and as text for the message, and have to be
// changed together.
struct RangeRow {
    const char* symbol;
    OverrideRange range;
    const char* least;  // as printed, with ',' for the decimal separator
    const char* most;
    const char* unit;
};

// In the order of Override.
constexpr RangeRow kRanges[kOverrideCount] = {
    {"Ry", {100, 1000}, "100", "1000", " МПа"},
    {"Est", {150000, 250000}, "150 000", "250 000", " МПа"},
    {"Rb", {1, 100}, "1", "100", " МПа"},
    {"εb2", {0.001, 0.01}, "0,001", "0,01", ""},
    {"Eb", {5000, 60000}, "5 000", "60 000", " МПа"},
    {"Eb1", {1000, 60000}, "1 000", "60 000", " МПа"},
    {"Rs", {100, 1000}, "100", "1000", " МПа"},
    {"Rsc", {100, 1000}, "100", "1000", " МПа"},
    {"Es", {150000, 250000}, "150 000", "250 000", " МПа"},
};

// Swaps the commas of a printed limit for the separator in use: "0,001" becomes "0.001" with a
// point. The spaces that group thousands stay.
std::string WithSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == ',') c = separator;
    return text;
}

bool InRange(Override which, double value) {
    const OverrideRange r = OverrideRangeOf(which);
    return value >= r.least && value <= r.most;
}

std::string RangeMessage(Override which, const std::string& text, char separator) {
    const RangeRow& row = kRanges[static_cast<int>(which)];
    return std::string("Значение ") + row.symbol + " = " + text + " вне допустимого диапазона " +
           WithSeparator(row.least, separator) + "…" + WithSeparator(row.most, separator) +
           row.unit + ".";
}

// Override step: a set row's text becomes the member, else the member is shown in the row.
void ApplyOverride(MaterialOverrides& o, Override which, double& member, int decimals,
                   char separator) {
    // The text is parsed and range-checked before the member is assigned, so a refused override
    // leaves the computed value there.
    OverrideRow& row = o[which];
    if (row.set) {
        const double value = NumberFromText(row.text);
        if (!InRange(which, value)) throw RangeError(RangeMessage(which, row.text, separator));
        member = value;
    } else {
        // Rounding affects the text alone; the member keeps its full precision. A member of 248.78
        // is shown as "248,8", and that rounded text is what counts if the row is then set without
        // being edited.
        row.text = FormatFixed(member, decimals, separator);
    }
}

// The item text of a list, read as a number ("" when nothing is selected fails).
double ItemNumber(const std::vector<std::string>& list, ListPosition position) {
    return NumberFromText(ItemText(list, position));
}

}  // namespace

OverrideRange OverrideRangeOf(Override which) {
    return kRanges[static_cast<int>(which)].range;
}

std::string OverrideRangeProblem(Override which, const std::string& text, char separator) {
    try {
        if (InRange(which, NumberFromText(text))) return "";
    } catch (const ConversionError&) {
        return "";
    }
    return RangeMessage(which, text, separator);
}

bool SteelYieldStrength(int standard, int grade, double thickness, double& ryn) {
    const std::vector<Grade>* table = nullptr;
    if (standard == 0) table = &kStandard0;
    if (standard == 1) table = &kStandard1;
    if (standard == 2) table = &kStandard2;
    // A position outside the table leaves ryn untouched, so the caller's earlier value stays.
    if (table == nullptr || grade < 0 || grade >= static_cast<int>(table->size())) return false;
    const Grade& g = (*table)[grade];
    ryn = g.base;
    // The last step exceeded wins, so thresholds must ascend within a grade. For the first grade
    // of kStandard0, 25 mm passes 10 and 20 and gives 235, while exactly 20 mm passes just 10 and
    // gives 245.
    for (const Step& step : g.steps)
        if (thickness > step.over) ryn = step.value;
    return true;
}

void RecomputeMaterials(ColumnInput& in, SteelSection& st, MaterialSet& m, MaterialOverrides& o,
                        char sep) {
    // 1. Plate sizes of the profile on screen.
    st.bst = NumberFromText(in.ED_bst);
    st.sst = NumberFromText(in.ED_sst);
    st.tst = NumberFromText(in.ED_tst);
    st.hwst = NumberFromText(in.ED_hwst);
    st.hst = st.hwst + 2 * st.tst;
    // 2.
    m.Ym = ItemNumber(items::kGammaM, in.CB_gamma_m_st);
    m.Yc = NumberFromText(in.ED_gamma_c);
    // 3. The governing thickness is the larger of flange and web.
    const int grade = (in.CB_steel_norm == 2) ? in.CB_steel_GOST : in.CB_steel_SP;
    SteelYieldStrength(in.CB_steel_norm, grade, std::max(st.tst, st.sst), m.Ryn);
    // 4.–5.
    m.Ry = Div(m.Ryn, m.Ym) * m.Yc;
    // Assigned afresh on every run, so clearing the override brings 206000 back. Es below works
    // the same way.
    m.Est = 206000;
    // Comes after the division by Ym and the factor Yc, so neither of them alters a hand-set Ry.
    ApplyOverride(o, Override::Ry, m.Ry, 1, sep);
    ApplyOverride(o, Override::Est, m.Est, 1, sep);
    // 6.–7.
    m.Yb = ItemNumber(items::kGammaB, in.CB_gamma_b);
    m.Ybi = NumberFromText(in.ED_gamma_bi);
    const int cls = in.CB_class_betona;
    if (cls >= 0 && cls < static_cast<int>(std::size(kConcrete))) {
        m.Rbn = kConcrete[cls].Rbn;
        m.Eb = kConcrete[cls].Eb;
        if (in.CB_vlazhnost >= 0 && in.CB_vlazhnost <= 2)
            m.fi_b_cr = kConcrete[cls].fi[in.CB_vlazhnost];
    }
    // 8.
    m.Rb = Div(m.Rbn * m.Ybi, m.Yb);
    ApplyOverride(o, Override::Rb, m.Rb, 1, sep);
    ApplyOverride(o, Override::Eb, m.Eb, 1, sep);
    // 9. The (possibly overridden) Eb feeds Eb1.
    if (in.RG_time_nagruzki == 0) {
        // Creep lowers the modulus under long-term load: Eb 30000 with a coefficient of 2.5 gives
        // 30000 / 3.5 = 8571. The short-term branch gives 0.85 · 30000 = 25500 instead.
        m.Eb1 = Div(m.Eb, 1 + m.fi_b_cr);
        constexpr double kEpsilon[3] = {0.0042, 0.0048, 0.0058};
        if (in.CB_vlazhnost >= 0 && in.CB_vlazhnost <= 2) m.epsilon_b2 = kEpsilon[in.CB_vlazhnost];
    } else {
        m.Eb1 = 0.85 * m.Eb;
        m.epsilon_b2 = 0.0035;
    }
    // 10.
    ApplyOverride(o, Override::epsilon_b2, m.epsilon_b2, 4, sep);
    // A hand-set Eb1 replaces the value derived from Eb, so while it is set a change of Eb no
    // longer reaches it.
    ApplyOverride(o, Override::Eb1, m.Eb1, 1, sep);
    // 11.
    const std::string barClass = ItemText(items::kBarClass, in.CB_class_armatura);
    // The item text without its first letter (a two-byte Cyrillic "А").
    m.Rsn = NumberFromText(barClass.size() >= 2 ? std::string_view(barClass).substr(2) : "");
    m.gamma_s = 1.15;
    m.Rs = m.Rsn / 1.15;
    ApplyOverride(o, Override::Rs, m.Rs, 1, sep);
    // 12.
    m.Rsc = std::min(m.Rs, in.RG_time_nagruzki == 0 ? 500.0 : 400.0);
    ApplyOverride(o, Override::Rsc, m.Rsc, 1, sep);
    // 13.–14.
    m.Es = 200000;
    m.da = NumberFromText(in.ED_da);
    // Area πd²/4 and second moment πd⁴/64 of one round bar: d = 20 gives about 314.16 and 7854.
    m.Fs = Finite(0.78539815 * (m.da * m.da));
    m.Is = Finite(3.1415926 * (m.da * m.da * m.da * m.da) / 64);
    // 15.
    ApplyOverride(o, Override::Es, m.Es, 1, sep);
}

}  // namespace vertan
