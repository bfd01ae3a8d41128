#include "qtcanvas/picture_files.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "qtcanvas/scaled_painter_canvas.h"

namespace vertan {

namespace {

std::string BytesOf(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

std::string PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return BytesOf(bytes);
}

std::string SvgBytes(const StoredDrawing& drawing) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size(drawing.Width(), drawing.Height());
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Сечение колонны"));
    QPainter painter(&svg);
    ScaledPainterCanvas canvas(painter, QRectF(QPointF(0, 0), QSizeF(size)), size.width(),
                               size.height());
    drawing.PlayOnto(canvas);
    painter.end();
    return BytesOf(bytes);
}

}  // namespace vertan
