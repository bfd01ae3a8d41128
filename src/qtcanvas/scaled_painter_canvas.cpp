/*
 * Maps drawing calls made in pixel units onto a box of a borrowed painter, whose state is restored
 * after the call.
 */
#include "qtcanvas/scaled_painter_canvas.h"

#include <QPainter>

namespace vertan {

ScaledPainterCanvas::ScaledPainterCanvas(QPainter& painter, const QRectF& box, int width,
                                         int height)
    : painter_(painter), box_(box), width_(width), height_(height) {}

void ScaledPainterCanvas::Paint(const std::function<void(QPainter&)>& paint) {
    painter_.save();
    // Clipped before the translation, because box_ is in the painter's outer coordinates;
    // intersecting keeps a clip the caller has set.
    painter_.setClipRect(box_, Qt::IntersectClip);
    painter_.translate(box_.topLeft());
    painter_.scale(box_.width() / width_, box_.height() / height_);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    paint(painter_);
    painter_.restore();
}

}  // namespace vertan
