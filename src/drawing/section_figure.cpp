// The picture's shapes without its pixels: the concrete, the bars and the steel at their true
// sizes, the chains with the lengths the picture writes.
#include "drawing/section_figure.h"

#include <algorithm>
#include <cmath>

#include "drawing/dimension_segments.h"

namespace vertan {

namespace {

// The outline table of the picture at one pixel a millimetre, from the steel's top-left corner
// in the centred section; the 45° point is not rounded.
std::vector<FigurePoint> SteelOutline(const DrawingInput& in) {
    const double R = in.s;  // the fillet radius is the web thickness
    const double F = R - std::cos(45 / 57.3) * R;
    const double x0 = (in.B - in.b) / 2;
    const double y0 = (in.H - (in.hw + 2 * in.t)) / 2;
    const double xr = x0 + (in.b + in.s) / 2;
    const double xl = x0 + (in.b - in.s) / 2;
    const double xe = x0 + in.b;
    const double yt = y0 + in.t;
    const double yb = y0 + in.hw + in.t;
    const double ybot = y0 + in.hw + 2 * in.t;
    return {{x0, y0},     {xe, y0},     {xe, yt},         {xr + R, yt}, {xr + F, yt + F},
            {xr, yt + R}, {xr, yb - R}, {xr + F, yb - F}, {xr + R, yb}, {xe, yb},
            {xe, ybot},   {x0, ybot},   {x0, yb},         {xl - R, yb}, {xl - F, yb - F},
            {xl, yb - R}, {xl, yt + R}, {xl - F, yt + F}, {xl - R, yt}, {x0, yt},
            {x0, y0}};
}

std::vector<FigureDimension> Written(const std::vector<ChainSegment>& chain) {
    std::vector<FigureDimension> out;
    out.reserve(chain.size());
    for (const ChainSegment& s : chain) out.push_back({s.p1, s.p2, DimensionText(s.p1, s.p2)});
    return out;
}

}  // namespace

SectionFigure SectionFigureOf(const DrawingInput& given) {
    static const BarLayout kNoBars{};
    static const GapArray kNoGaps{};
    DrawingInput in = given;
    if (!in.layout) in.layout = &kNoBars;
    if (!in.gapZ) in.gapZ = &kNoGaps;

    SectionFigure f;
    f.H = in.H;
    f.B = in.B;
    f.pixel = (in.k > 0 && std::isfinite(in.k)) ? 1.0 / in.k : 1.0;
    f.steel = SteelOutline(in);
    const BarLayout& L = *in.layout;
    const int ns = std::clamp(L.ns, 0, static_cast<int>(L.bars.size()));
    for (int i = 0; i < ns; ++i) f.bars.push_back({{L.bars[i].y, L.bars[i].z}, in.da});
    const ChainEnds ends = DimensionChainEnds(in);
    f.bottom = Written(ends.bottom);
    f.right = Written(ends.right);
    f.top = Written(ends.top);
    f.left = Written(ends.left);
    return f;
}

}  // namespace vertan
