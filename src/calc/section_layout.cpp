#include "calc/section_layout.h"

#include <cmath>

#include "calc/constructive_checks.h"
#include "model/catalogue.h"
#include "model/design_limits.h"
#include "model/number_text.h"
#include "util/checked_math.h"
#include "util/number_format.h"

namespace vertan {

int CountListBound(double S, double r) {
    const double X = Div(S - 2 * r, 4 * r);
    const double nmax = (X + 1 > limits::kMaxBarsPerSide) ? limits::kMaxBarsPerSide : 1 + X;
    const double truncated = std::trunc(nmax);
    return truncated < 2 ? 2 : static_cast<int>(truncated);
}

namespace {

void RebuildCountList(CountList& list, int bound) {
    list.itemCount = bound - 1;  // items "2" … bound
    list.position = std::min(list.remembered, list.itemCount - 1);
}

int CountFromList(const CountList& list) {
    return IntFromText(list.ItemText());
}

// Where a row of bars lies against the flange of its half of the steel section.
enum class RowBand {
    kClearOfFlange,  // beyond the flange by more than a bar diameter
    kBesideWeb,      // between the flanges, more than a bar diameter from the near one
    kCrossesFlange,  // within a bar diameter of the flange, or through it
};

// The upper half (the first (n_row + 1) / 2 rows, the middle row of an odd count with them)
// is measured from the top flange, the lower half from the bottom flange.
RowBand UpperRowBand(double z, double topFlangeTop, double tst, double da) {
    if (topFlangeTop - da - z > 0) return RowBand::kClearOfFlange;
    if (z - (topFlangeTop + tst + da) > 0) return RowBand::kBesideWeb;
    return RowBand::kCrossesFlange;
}

RowBand LowerRowBand(double z, double bottomFlangeBottom, double tst, double da) {
    if (z - (bottomFlangeBottom + da) > 0) return RowBand::kClearOfFlange;
    if ((bottomFlangeBottom - tst - da) - z > 0) return RowBand::kBesideWeb;
    return RowBand::kCrossesFlange;
}

struct Across {
    double B, da, halfFlangeWidth, webThickness;

    bool InFlangeBand(double y) const {
        return y > B / 2 - halfFlangeWidth - da && y < B / 2 + halfFlangeWidth + da;
    }
    bool ClearOfWeb(double y) const {
        return (B / 2 - webThickness / 2) - y > da || y - (B / 2 + webThickness / 2) > da;
    }
};

// Whether the bar at y of a row lying in `band` is kept. `onlyWhereClear`: the bar is kept
// only when its row clears the flange.
bool KeepsBar(RowBand band, double y, const Across& across, bool onlyWhereClear) {
    if (band == RowBand::kClearOfFlange) return true;
    if (onlyWhereClear) return false;
    if (band == RowBand::kBesideWeb && across.ClearOfWeb(y)) return true;
    return !across.InFlangeBand(y);
}

}  // namespace

void PlaceBars(BarLayout& layout, const RowSpacing& spacing, bool edgesOnly, double H, double B,
               double da, const CornerOffsets& offsets, const SteelSection& steel) {
    const Across across{B, da, steel.bst / 2, steel.sst};
    const double topFlangeTop = H / 2 - steel.hst / 2;
    const double bottomFlangeBottom = H / 2 + steel.hst / 2;
    const int upperRows = (layout.n_row + 1) / 2;
    const int lastRow = layout.n_row - 1;
    layout.ns = 0;
    double z = offsets.a2;
    for (int i = 0; i < layout.n_row; ++i) {
        if (i > 0) z = z + spacing.gapZ[i - 1];
        const bool upper = i < upperRows;
        const RowBand band = upper ? UpperRowBand(z, topFlangeTop, steel.tst, da)
                                   : LowerRowBand(z, bottomFlangeBottom, steel.tst, da);
        const bool edgeRow = upper ? i == 0 : i == lastRow;
        double y = offsets.a1;
        for (int j = 0; j < layout.n_col; ++j) {
            if (j > 0) y = y + spacing.gapY[j - 1];
            // With edges only, a row other than the first and the last keeps its two end bars.
            const bool inner = edgesOnly && j > 0 && j < layout.n_col - 1;
            if (inner && !edgeRow) continue;
            // The halves differ in one place: the inner bars of the first row are kept only
            // above the top flange, while those of the last row follow the rule of any bar
            // (kept beside the web where clear of it, or outside the flange band). Saved
            // projects and their reports were made with this placement, so it stays.
            if (!KeepsBar(band, y, across, inner && upper)) continue;
            if (layout.ns < static_cast<int>(layout.bars.size())) layout.bars[layout.ns++] = {y, z};
        }
    }
}

double LengthFactor(ListPosition position) {
    std::string text = ItemText(items::kLengthFactor, position);
    if (text.size() >= 4) text.erase(3, 1);
    return NumberFromText(text);
}

void UpdateSection(ProjectState& p) {
    ColumnInput& in = p.input;
    const double H = NumberFromText(in.ED_H);
    const double B = NumberFromText(in.ED_B);

    // Count lists: the row list takes its bound from B, the bar list from H.
    const double da = NonZero(NumberFromText(in.ED_da),
                              "Номинальный диаметр арматуры da равен нулю — наибольшее число "
                              "стержней в ряду не определено");
    const double r = da / 2;
    RebuildCountList(in.CB_n_row, CountListBound(B, r));
    RebuildCountList(in.CB_n_col, CountListBound(H, r));

    BarLayout& L = p.layout;
    L.n_row = CountFromList(in.CB_n_row);
    L.n_col = CountFromList(in.CB_n_col);
    const CornerOffsets off = CornerOffsetsFrom(in, da);
    L.step1 = Div(B - 2 * off.a1, L.n_col - 1);
    L.step2 = Div(H - 2 * off.a2, L.n_row - 1);
    if (!p.spacing.customY)
        for (int j = 0; j + 1 < L.n_col; ++j) p.spacing.gapY[j] = L.step1;
    if (!p.spacing.customZ)
        for (int i = 0; i + 1 < L.n_row; ++i) p.spacing.gapZ[i] = L.step2;
    PlaceBars(L, p.spacing, in.CheckBox_ext, H, B, da, off, p.steel);

    const ConstructiveFinding finding = CheckConstruction(p);
    p.status.failed = finding.check;
    p.status.message = ConstructiveMessage(finding, p.decimalSeparator);
    p.status.calculateEnabled = finding.check == ConstructiveCheck::kNone;
}

}  // namespace vertan
