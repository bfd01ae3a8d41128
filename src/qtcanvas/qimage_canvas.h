// The section drawing's canvas on a persistent QImage: pen, brush and font settings stay as
// set until changed, across calls and across drawings. A pixel drawing: no antialiasing.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <string>

#include "drawing/canvas.h"
#include "drawing/section_drawing.h"

class QPainter;

namespace vertan {

class QImageCanvas : public Canvas {
  public:
    explicit QImageCanvas(int width = kPictureWidth, int height = kPictureHeight);

    const QImage& image() const { return image_; }

    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }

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

  private:
    void BeginWithPenAndBrush(QPainter& p) const;

    QImage image_;
    int penWidth_ = 1;
    Rgb penColour_ = colours::kBlack;
    Rgb brushColour_ = colours::kWhite;
    std::string fontName_ = "Tahoma";
    int fontPoints_ = 8;
    Rgb fontColour_ = colours::kBlack;
    QPoint position_;
};

}  // namespace vertan
