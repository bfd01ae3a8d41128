// Material values of the profile steel, the concrete and the bars, derived from fixed code
// tables, with the user's nine manual overrides applied in their order.
#pragma once

#include <array>
#include <string>

#include "model/column_input.h"
#include "model/steel_section.h"

namespace vertan {

struct MaterialSet {
    double Ym = 0, Yc = 0, Ryn = 0, Ry = 0, Est = 0;
    double Yb = 0, Ybi = 0, Rbn = 0, Rb = 0, Eb = 0, fi_b_cr = 0, Eb1 = 0, epsilon_b2 = 0;
    double Rsn = 0, gamma_s = 0, Rs = 0, Rsc = 0, Es = 0;
    double da = 0, Fs = 0, Is = 0;
};

// The nine members the user may set by hand, in the dialog's row order.
enum class Override { Ry, Est, Rb, epsilon_b2, Eb, Eb1, Rs, Rsc, Es };
inline constexpr int kOverrideCount = 9;

struct OverrideRow {
    bool set = false;  // the "Редактировать" box
    std::string text;  // the value box: the user's text while set, the computed value otherwise
};

struct MaterialOverrides {
    std::array<OverrideRow, kOverrideCount> rows;
    OverrideRow& operator[](Override o) { return rows[static_cast<int>(o)]; }
    const OverrideRow& operator[](Override o) const { return rows[static_cast<int>(o)]; }
    bool IsSet(Override o) const { return (*this)[o].set; }
};

// The values a hand-set member may take (MPa, epsilon_b2 dimensionless), both ends included: a
// value outside is a typing slip (0,0035 typed as 3,5), never a material.
struct OverrideRange {
    double least, most;
};
OverrideRange OverrideRangeOf(Override which);

// Why the override's text is refused: the row, the value as typed and its range; empty when
// the text is a number in range or not a number at all (that is ConversionError's to say).
std::string OverrideRangeProblem(Override which, const std::string& text, char separator);

// Recomputes every member in the fixed order of its fifteen steps, reading the plate texts into
// `steel` first. A text that is not a number throws ConversionError at its step, a hand-set
// value outside its range RangeError; members set by earlier steps keep their new values. Rows that
// are not overridden get the computed value written into their text ("0.0", epsilon_b2 "0.0000",
// with `separator`).
void RecomputeMaterials(ColumnInput& input, SteelSection& steel, MaterialSet& m,
                        MaterialOverrides& overrides, char separator);

// Yield strength for a standard position (0..2), grade position and governing thickness;
// returns false when the standard or grade position lies outside its table.
bool SteelYieldStrength(int standard, int grade, double thickness, double& ryn);

}  // namespace vertan
