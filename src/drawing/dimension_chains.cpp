// Chain ends reach the segment routines rounded to one decimal place, so the written lengths
// are differences of what the picture shows. The far ends of the top and left chains are the
// exception: they take the width and the height exactly as entered.
#include "drawing/dimension_chains.h"

#include <algorithm>

#include "drawing/dimension_segments.h"
#include "util/round_decimals.h"

namespace vertan {

namespace {

double R1(double x) {
    return RoundDecimals(x, 1);
}

// The bottom chain reads the first n_col entries of the bar list as the top row; with bars of
// that row left out they are bars of a lower row, or stale entries of an earlier layout.
void BottomChain(Canvas& c, const PixelFrame& f, const DrawingInput& in) {
    const BarLayout& L = *in.layout;
    const int n = std::clamp(L.n_col, 0, static_cast<int>(L.bars.size()));
    double p = 0;
    for (int j = 0; j < n; ++j) {
        DimensionBottom(c, f, R1(p), R1(L.bars[j].y));
        p = L.bars[j].y;
    }
    DimensionBottom(c, f, R1(p), R1(in.B));
}

// Row positions come from a2 and the gaps, not from the bar list, so the chain is complete
// even where bars were left out.
void RightChain(Canvas& c, const PixelFrame& f, const DrawingInput& in) {
    const int n = std::clamp(in.layout->n_row, 0, static_cast<int>(in.gapZ->size()));
    double p = 0;
    double z = in.a2;
    for (int i = 0; i < n; ++i) {
        DimensionRight(c, f, R1(p), R1(z));
        p = z;
        z = z + (*in.gapZ)[i];
    }
    DimensionRight(c, f, R1(p), R1(in.H));
}

void TopChain(Canvas& c, const PixelFrame& f, const DrawingInput& in) {
    const double flangeLeft = (in.B - in.b) / 2;
    const double flangeRight = (in.B + in.b) / 2;
    DimensionTop(c, f, R1(flangeLeft), R1(flangeRight));
    DimensionTop(c, f, R1(0), R1(flangeLeft));
    DimensionTop(c, f, R1(flangeRight), in.B);
}

void LeftChain(Canvas& c, const PixelFrame& f, const DrawingInput& in) {
    const double steelTop = (in.H - in.hw) / 2 - in.t;
    const double steelBottom = (in.H + in.hw) / 2 + in.t;
    DimensionLeft(c, f, R1(steelTop), R1(steelBottom));
    DimensionLeft(c, f, R1(0), R1(steelTop));
    DimensionLeft(c, f, R1(steelBottom), in.H);
}

}  // namespace

void DrawDimensionChains(Canvas& c, const PixelFrame& f, const DrawingInput& in) {
    BottomChain(c, f, in);
    RightChain(c, f, in);
    TopChain(c, f, in);
    LeftChain(c, f, in);
}

}  // namespace vertan
