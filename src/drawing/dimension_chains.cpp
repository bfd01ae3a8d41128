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
std::vector<ChainSegment> BottomChain(const DrawingInput& in) {
    const BarLayout& L = *in.layout;
    const int n = std::clamp(L.n_col, 0, static_cast<int>(L.bars.size()));
    std::vector<ChainSegment> chain;
    double p = 0;
    for (int j = 0; j < n; ++j) {
        chain.push_back({R1(p), R1(L.bars[j].y)});
        p = L.bars[j].y;
    }
    chain.push_back({R1(p), R1(in.B)});
    return chain;
}

// Row positions come from a2 and the gaps, not from the bar list, so the chain is complete
// even where bars were left out.
std::vector<ChainSegment> RightChain(const DrawingInput& in) {
    const int n = std::clamp(in.layout->n_row, 0, static_cast<int>(in.gapZ->size()));
    std::vector<ChainSegment> chain;
    double p = 0;
    double z = in.a2;
    for (int i = 0; i < n; ++i) {
        chain.push_back({R1(p), R1(z)});
        p = z;
        z = z + (*in.gapZ)[i];
    }
    chain.push_back({R1(p), R1(in.H)});
    return chain;
}

std::vector<ChainSegment> TopChain(const DrawingInput& in) {
    const double flangeLeft = (in.B - in.b) / 2;
    const double flangeRight = (in.B + in.b) / 2;
    return {{R1(flangeLeft), R1(flangeRight)}, {R1(0), R1(flangeLeft)}, {R1(flangeRight), in.B}};
}

std::vector<ChainSegment> LeftChain(const DrawingInput& in) {
    const double steelTop = (in.H - in.hw) / 2 - in.t;
    const double steelBottom = (in.H + in.hw) / 2 + in.t;
    return {{R1(steelTop), R1(steelBottom)}, {R1(0), R1(steelTop)}, {R1(steelBottom), in.H}};
}

}  // namespace

ChainEnds DimensionChainEnds(const DrawingInput& in) {
    return {BottomChain(in), RightChain(in), TopChain(in), LeftChain(in)};
}

void DrawDimensionChains(Canvas& c, const PixelFrame& f, const DrawingInput& in) {
    const ChainEnds ends = DimensionChainEnds(in);
    for (const ChainSegment& s : ends.bottom) DimensionBottom(c, f, s.p1, s.p2);
    for (const ChainSegment& s : ends.right) DimensionRight(c, f, s.p1, s.p2);
    for (const ChainSegment& s : ends.top) DimensionTop(c, f, s.p1, s.p2);
    for (const ChainSegment& s : ends.left) DimensionLeft(c, f, s.p1, s.p2);
}

}  // namespace vertan
