// The section drawing as vector graphics inside a box of an open painter (a page of the
// printed document): the picture's pixel grid of Width() × Height() is stretched over the box,
// so lines, circles and texts stay lines, circles and real text at any resolution.
#pragma once

#include <QRectF>

#include "qtcanvas/painter_canvas.h"

namespace vertan {

class ScaledPainterCanvas : public QPainterCanvas {
  public:
    // `painter` must stay open while the canvas is drawn on.
    ScaledPainterCanvas(QPainter& painter, const QRectF& box, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

  protected:
    void Paint(const std::function<void(QPainter&)>& paint) override;

  private:
    QPainter& painter_;
    QRectF box_;
    int width_, height_;
};

}  // namespace vertan
