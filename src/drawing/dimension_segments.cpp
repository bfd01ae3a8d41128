// The four segment routines share one drawing sequence; they differ only in where the lines
// and the text go.
#include "drawing/dimension_segments.h"

#include <algorithm>
#include <array>
#include <string>

#include "util/checked_math.h"
#include "util/number_format.h"

namespace vertan {

namespace {

struct Line {
    double x1, y1, x2, y2;
};

struct SegmentShape {
    std::array<Line, 2> extension;  // at p1, then at p2
    Line dimension;
    std::array<Line, 2> ticks;
    double textX, textY;
};

void DrawLine(Canvas& c, const Line& l) {
    c.MoveTo(Px(l.x1), Px(l.y1));
    c.LineTo(Px(l.x2), Px(l.y2));
}

// A written length whose place lies beyond the picture (the side chains of a section whose width
// fills the picture, a long number at the edge) is moved inside it, where it stays readable.
// Tahoma at 8 points is at most 6 pixels a character and 13 pixels high; a text already inside
// keeps its place.
PixelPoint TextInside(const PixelFrame& f, double x, double y, const std::string& text) {
    constexpr int kCharWidth = 6, kTextHeight = 13;
    const int width = kCharWidth * static_cast<int>(text.size()) + 1;
    const int px = std::min(Px(x), f.W - width), py = std::min(Px(y), f.Hp - kTextHeight);
    return {std::max(px, 0), std::max(py, 0)};
}

void DrawSegment(Canvas& c, const PixelFrame& f, const SegmentShape& s, double p1, double p2) {
    c.SetPenWidth(1);
    c.SetPenColor(colours::kBlack);
    DrawLine(c, s.extension[0]);
    DrawLine(c, s.extension[1]);
    DrawLine(c, s.dimension);
    c.SetPenWidth(2);
    DrawLine(c, s.ticks[0]);
    DrawLine(c, s.ticks[1]);
    c.SetFontColor(colours::kBlack);
    c.SetFontName("Tahoma");
    c.SetBrushColor(colours::kWhite);
    c.SetFontSize(8);
    const std::string text = DimensionText(p1, p2);
    const PixelPoint at = TextInside(f, s.textX, s.textY, text);
    c.TextOut(at.x, at.y, text);
}

}  // namespace

std::string DimensionText(double p1, double p2) {
    // Pattern "0" has no decimal separator, so the locale's does not matter here.
    // Bar positions near the largest double can be a distance apart that no double holds:
    // that stops the section update as an overflow instead of writing "INF" on the drawing.
    return FormatFixed(Finite(p2 - p1), 0, '.');
}

void DimensionBottom(Canvas& c, const PixelFrame& f, double p1, double p2) {
    const double x1 = f.X(p1), x2 = f.X(p2), m = (p1 + p2) / 2, Hp = f.Hp;
    const SegmentShape s{
        {Line{x1, f.bottom + 10, x1, Hp - 10}, Line{x2, f.bottom + 10, x2, Hp - 10}},
        Line{x1 - 5, Hp - 15, x2 + 5, Hp - 15},
        {Line{x1 - 5, Hp - 10, x1 + 5, Hp - 20}, Line{x2 - 5, Hp - 10, x2 + 5, Hp - 20}},
        f.X(m) - 5,
        Hp - 35};
    DrawSegment(c, f, s, p1, p2);
}

void DimensionTop(Canvas& c, const PixelFrame& f, double p1, double p2) {
    const double x1 = f.X(p1), x2 = f.X(p2), m = (p1 + p2) / 2;
    const SegmentShape s{{Line{x1, f.top - 10, x1, 20}, Line{x2, f.top - 10, x2, 20}},
                         Line{x1 - 5, 25, x2 + 5, 25},
                         {Line{x1 - 5, 30, x1 + 5, 20}, Line{x2 - 5, 30, x2 + 5, 20}},
                         f.X(m) - 5,
                         5};
    DrawSegment(c, f, s, p1, p2);
}

void DimensionRight(Canvas& c, const PixelFrame& f, double p1, double p2) {
    const double y1 = f.Y(p1), y2 = f.Y(p2), m = (p1 + p2) / 2, r = f.right;
    const SegmentShape s{
        {Line{r + 10, y1, r + 50, y1}, Line{r + 10, y2, r + 50, y2}},
        Line{r + 45, y1 - 5, r + 45, y2 + 5},
        {Line{r + 40, y1 - 5, r + 50, y1 + 5}, Line{r + 40, y2 - 5, r + 50, y2 + 5}},
        r + 55,
        f.Y(m) - 5};
    DrawSegment(c, f, s, p1, p2);
}

void DimensionLeft(Canvas& c, const PixelFrame& f, double p1, double p2) {
    const double y1 = f.Y(p1), y2 = f.Y(p2), m = (p1 + p2) / 2, l = f.left;
    const SegmentShape s{
        {Line{l - 10, y1, l - 50, y1}, Line{l - 10, y2, l - 50, y2}},
        Line{l - 45, y1 - 5, l - 45, y2 + 5},
        {Line{l - 40, y1 - 5, l - 50, y1 + 5}, Line{l - 40, y2 - 5, l - 50, y2 + 5}},
        l - 75,
        f.Y(m) - 5};
    DrawSegment(c, f, s, p1, p2);
}

}  // namespace vertan
