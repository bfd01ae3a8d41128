// The section drawing's canvas operations on a QPainter, shared by every Qt surface the
// drawing goes to: the window's bitmap and the printed document. The pen, brush and font
// settings live in the canvas and stay as set until changed, across calls and drawings;
// a surface only says how a painter is opened on it.
#pragma once

#include <QPoint>
#include <functional>
#include <string>

#include "drawing/canvas.h"

class QPainter;

namespace vertan {

class QPainterCanvas : public Canvas {
  public:
    void SetPenWidth(int width) override { penWidth_ = width; }
    void SetPenColor(Rgb colour) override { penColour_ = colour; }
    void SetBrushColor(Rgb colour) override { brushColour_ = colour; }
    void SetFontName(std::string_view face) override { fontName_ = face; }
    void SetFontSize(int points) override { fontPoints_ = points; }
    void SetFontColor(Rgb colour) override { fontColour_ = colour; }

    // Rectangles and ellipses take (x2, y2) as the exclusive corner: a one-pixel outline runs
    // from x1 to x2 − 1 and from y1 to y2 − 1.
    void FillRect(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const PixelPoint> points) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view utf8) override;

  protected:
    // Runs `paint` with a painter whose coordinates are this canvas's pixels.
    virtual void Paint(const std::function<void(QPainter&)>& paint) = 0;

  private:
    void PaintWithPenAndBrush(const std::function<void(QPainter&)>& paint);

    int penWidth_ = 1;
    Rgb penColour_ = colours::kBlack;
    Rgb brushColour_ = colours::kWhite;
    std::string fontName_ = "Tahoma";
    int fontPoints_ = 8;
    Rgb fontColour_ = colours::kBlack;
    QPoint position_;
};

}  // namespace vertan
