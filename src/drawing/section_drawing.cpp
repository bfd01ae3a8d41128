// The drawing stage of the section update: concrete and bars, the steel over them, the axes,
// the chains. Every stage sets the pen, brush and font it needs; the canvas keeps them.
#include "drawing/section_drawing.h"

#include <algorithm>

#include "drawing/dimension_chains.h"
#include "drawing/pixel_frame.h"
#include "model/design_limits.h"

namespace vertan {

namespace {

void DrawConcreteAndBars(Canvas& c, const PixelFrame& f, const DrawingInput& in) {
    c.SetBrushColor(colours::kSilver);
    c.SetPenWidth(2);
    c.SetPenColor(colours::kBlack);
    c.Rectangle(Px(f.left), Px(f.top), Px(f.right), Px(f.bottom));

    c.SetBrushColor(colours::kGrey);
    c.SetPenWidth(1);
    c.SetPenColor(colours::kBlack);
    const BarLayout& L = *in.layout;
    const double kr = f.k * (in.da / 2);
    const int ns = std::clamp(L.ns, 0, static_cast<int>(L.bars.size()));
    for (int i = 0; i < ns; ++i) {
        const double x = f.X(L.bars[i].y), y = f.Y(L.bars[i].z);
        c.Ellipse(Px(x - kr), Px(y - kr), Px(x + kr), Px(y + kr));
    }
}

// Drawn after the bars, so a bar that overlaps the steel disappears under it.
void DrawSteel(Canvas& c, const PixelFrame& f, const DrawingInput& in) {
    c.SetBrushColor(colours::kGrey);
    c.SetPenWidth(1);
    c.SetPenColor(colours::kBlack);
    const double hst = in.hw + 2 * in.t;
    const int X0 = Px((f.W - Px(f.k * in.b)) / 2.0);
    const int Y0 = Px(f.Hp / 2.0 - f.k * hst / 2);
    // The fillet radius is the web thickness.
    const auto outline = IBeamOutline(X0, Y0, in.s, in.hw, in.b, in.t, in.s, f.k);
    c.Polygon(outline);
}

void DrawAxes(Canvas& c, const PixelFrame& f) {
    c.SetBrushColor(colours::kWhite);
    c.SetPenColor(colours::kRed);
    c.SetPenWidth(1);
    c.SetFontColor(colours::kRed);
    c.SetFontName("Tahoma");
    c.SetFontSize(10);
    const double midX = f.W / 2.0, midY = f.Hp / 2.0;
    c.MoveTo(Px(midX), Px(f.top - 20));
    c.LineTo(Px(midX), Px(f.bottom + 20));
    c.MoveTo(Px(f.left - 20), Px(midY));
    c.LineTo(Px(f.right + 20), Px(midY));
    c.TextOut(Px(midX + 5), Px(f.top - 22), "Z");
    c.TextOut(Px(midX + 5), Px(f.bottom + 2), "Z");
    c.TextOut(Px(f.left - 16), Px(midY - 20), "Y");
    c.TextOut(Px(f.right + 8), Px(midY - 20), "Y");
}

}  // namespace

void DrawSection(Canvas& c, const DrawingInput& given) {
    static const BarLayout kNoBars{};
    static const GapArray kNoGaps{};
    DrawingInput in = given;
    if (!in.layout) in.layout = &kNoBars;
    if (!in.gapZ) in.gapZ = &kNoGaps;

    const PixelFrame f(c.Width(), c.Height(), in.k, in.H, in.B);
    DrawConcreteAndBars(c, f, in);
    DrawSteel(c, f, in);
    DrawAxes(c, f);
    DrawDimensionChains(c, f, in);
    // The next blanking draws its frame with the pen left here.
    c.SetPenWidth(1);
    c.SetPenColor(colours::kBlack);
}

}  // namespace vertan
