/*
 * Records drawing calls for later: each override wraps its arguments in a closure and appends it
 * to calls_, and PlayOnto runs the closures in that order on another canvas. Pens, brushes and
 * fonts are recorded as calls too, so playback reproduces the state changes between shapes.
 * Arguments are held by value, because playback can come long after the caller's data is gone.
 */
#include "drawing/stored_drawing.h"

namespace vertan {

// The target must be a different canvas: playing a drawing onto itself would append to calls_
// while the loop walks it.
void StoredDrawing::PlayOnto(Canvas& target) const {
    for (const auto& call : calls_) call(target);
}

void StoredDrawing::SetPenWidth(int width) {
    calls_.push_back([=](Canvas& c) { c.SetPenWidth(width); });
}
void StoredDrawing::SetPenColor(Rgb colour) {
    calls_.push_back([=](Canvas& c) { c.SetPenColor(colour); });
}
void StoredDrawing::SetBrushColor(Rgb colour) {
    calls_.push_back([=](Canvas& c) { c.SetBrushColor(colour); });
}
void StoredDrawing::SetFontName(std::string_view face) {
    // A string_view owns nothing, so the closure keeps its own string.
    calls_.push_back([name = std::string(face)](Canvas& c) { c.SetFontName(name); });
}
void StoredDrawing::SetFontSize(int points) {
    calls_.push_back([=](Canvas& c) { c.SetFontSize(points); });
}
void StoredDrawing::SetFontColor(Rgb colour) {
    calls_.push_back([=](Canvas& c) { c.SetFontColor(colour); });
}
void StoredDrawing::FillRect(int x1, int y1, int x2, int y2) {
    calls_.push_back([=](Canvas& c) { c.FillRect(x1, y1, x2, y2); });
}
void StoredDrawing::Rectangle(int x1, int y1, int x2, int y2) {
    calls_.push_back([=](Canvas& c) { c.Rectangle(x1, y1, x2, y2); });
}
void StoredDrawing::Ellipse(int x1, int y1, int x2, int y2) {
    calls_.push_back([=](Canvas& c) { c.Ellipse(x1, y1, x2, y2); });
}
void StoredDrawing::Polygon(std::span<const PixelPoint> points) {
    // The points are copied because the span may view a local array, as with the outline in
    // DrawSection.
    calls_.push_back([pts = std::vector<PixelPoint>(points.begin(), points.end())](Canvas& c) {
        c.Polygon(pts);
    });
}
void StoredDrawing::MoveTo(int x, int y) {
    calls_.push_back([=](Canvas& c) { c.MoveTo(x, y); });
}
void StoredDrawing::LineTo(int x, int y) {
    calls_.push_back([=](Canvas& c) { c.LineTo(x, y); });
}
void StoredDrawing::TextOut(int x, int y, std::string_view utf8) {
    calls_.push_back([=, text = std::string(utf8)](Canvas& c) { c.TextOut(x, y, text); });
}

}  // namespace vertan
