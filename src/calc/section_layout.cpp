#include "calc/section_layout.h"

#include <cmath>

#include "calc/constructive_checks.h"
#include "model/catalogue.h"
#include "model/design_limits.h"
#include "model/number_text.h"
#include "util/checked_math.h"
#include "util/number_format.h"

namespace vertan {

CornerOffsets CornerOffsetsFrom(const ColumnInput& in, double da) {
    CornerOffsets o{NumberFromText(in.ED_a1), NumberFromText(in.ED_a2)};
    if (in.RG_armatura == 1) {
        o.a1 = o.a1 + da / 2;
        o.a2 = o.a2 + da / 2;
    }
    return o;
}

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

struct Placement {
    const BarLayout& layout;
    bool edgesOnly;
    double B, da, halfFlangeBand, sst;

    bool Inner(int j) const { return j > 0 && j < layout.n_col - 1; }
    bool InFlangeBand(double y) const {
        return y > B / 2 - halfFlangeBand - da && y < B / 2 + halfFlangeBand + da;
    }
    bool ClearOfWeb(double y) const {
        return (B / 2 - sst / 2) - y > da || y - (B / 2 + sst / 2) > da;
    }
};

}  // namespace

void PlaceBars(BarLayout& L, const RowSpacing& sp, bool E, double H, double B, double da,
               const CornerOffsets& off, const SteelSection& st) {
    const Placement pl{L, E, B, da, st.bst / 2, st.sst};
    L.ns = 0;
    auto place = [&](double y, double z) {
        if (L.ns < static_cast<int>(L.bars.size())) L.bars[L.ns++] = {y, z};
    };
    const int upperRows = (L.n_row + 1) / 2;
    const double zt = H / 2 - st.hst / 2;
    const double zb = H / 2 + st.hst / 2;
    const int last = L.n_row - 1;
    double z = off.a2;
    for (int i = 0; i < L.n_row; ++i) {
        if (i > 0) z = z + sp.gapZ[i - 1];
        double y = off.a1;
        for (int j = 0; j < L.n_col; ++j) {
            if (j > 0) y = y + sp.gapY[j - 1];
            const bool inner = E && pl.Inner(j);
            if (i < upperRows) {
                if (inner && i != 0) continue;
                if (zt - da - z > 0) {
                    place(y, z);
                    continue;
                }
                if (z - (zt + st.tst + da) > 0) {
                    if (inner) continue;
                    if (pl.ClearOfWeb(y)) {
                        place(y, z);
                        continue;
                    }
                }
                if (pl.InFlangeBand(y)) continue;
                if (inner) continue;
                place(y, z);
            } else {
                const bool innerSkip = inner && i != last;
                if (innerSkip) continue;
                if (z - (zb + da) > 0) {
                    place(y, z);
                    continue;
                }
                if ((zb - st.tst - da) - z > 0) {
                    if (innerSkip) continue;
                    if (pl.ClearOfWeb(y)) {
                        place(y, z);
                        continue;
                    }
                }
                if (pl.InFlangeBand(y)) continue;
                if (innerSkip) continue;
                place(y, z);
            }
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
    const double da = NumberFromText(in.ED_da);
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
