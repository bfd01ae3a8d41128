/*
 * Hands each paint callback a short-lived painter on the member image, which starts out white so
 * that no pixel is undefined.
 */
#include "qtcanvas/qimage_canvas.h"

#include <QPainter>

namespace vertan {

QImageCanvas::QImageCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

void QImageCanvas::Paint(const std::function<void(QPainter&)>& paint) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    paint(p);
}

}  // namespace vertan
