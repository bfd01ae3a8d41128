// A drawing kept as the list of its canvas calls, to be made once and played onto any number
// of canvases later (the printed document draws each page more than once: preview, printer,
// PDF).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drawing/canvas.h"

namespace vertan {

class StoredDrawing : public Canvas {
  public:
    StoredDrawing(int width, int height) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool Empty() const { return calls_.empty(); }

    // Repeats every call in order; `target` should have this drawing's size.
    void PlayOnto(Canvas& target) const;

    void SetPenWidth(int width) override;
    void SetPenColor(Rgb colour) override;
    void SetBrushColor(Rgb colour) override;
    void SetFontName(std::string_view face) override;
    void SetFontSize(int points) override;
    void SetFontColor(Rgb colour) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const PixelPoint> points) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view utf8) override;

  private:
    int width_, height_;
    std::vector<std::function<void(Canvas&)>> calls_;
};

}  // namespace vertan
