// The section drawing's canvas on a persistent QImage, as the window shows it. A pixel
// drawing: no antialiasing.
#pragma once

#include <QImage>

#include "drawing/section_drawing.h"
#include "qtcanvas/painter_canvas.h"

namespace vertan {

class QImageCanvas : public QPainterCanvas {
  public:
    explicit QImageCanvas(int width = kPictureWidth, int height = kPictureHeight);

    const QImage& image() const { return image_; }

    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }

  protected:
    // Each operation opens a painter on the image and closes it again, so the image is
    // complete and shareable between calls.
    void Paint(const std::function<void(QPainter&)>& paint) override;

  private:
    QImage image_;
};

}  // namespace vertan
