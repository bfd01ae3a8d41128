/*
 * Renders pictures into memory and returns the encoded bytes, leaving it to the caller where they
 * go. The SVG of a stored drawing is made by replaying it through the general SvgBytes, which
 * takes any paint function.
 */
#include "qtcanvas/picture_files.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "qtcanvas/scaled_painter_canvas.h"

namespace vertan {

namespace {

std::string BytesOf(const QByteArray& bytes) {
    // The size is passed explicitly because PNG data contains zero bytes, at which a plain C
    // string would be cut off.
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

std::string SvgBytes(QSize size, const QString& title,
                     const std::function<void(QPainter&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter(&svg);
    paint(painter);
    // The generator completes the document when painting ends, so this must come before the bytes
    // are copied.
    painter.end();
    return BytesOf(bytes);
}

std::string SvgBytes(const StoredDrawing& drawing) {
    const QSize size(drawing.Width(), drawing.Height());
    return SvgBytes(size, QStringLiteral("Сечение колонны"), [&](QPainter& painter) {
        ScaledPainterCanvas canvas(painter, QRectF(QPointF(0, 0), QSizeF(size)), size.width(),
                                   size.height());
        drawing.PlayOnto(canvas);
    });
}

}  // namespace vertan
