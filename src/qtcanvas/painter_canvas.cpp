#include "qtcanvas/painter_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cmath>

namespace vertan {

namespace {

QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The pixels from (x1, y1) up to but not including (x2, y2), whichever way round they come;
// empty when either side is zero.
struct PixelBox {
    int left, top, right, bottom;  // right and bottom exclusive
    bool Empty() const { return right == left || bottom == top; }
};

PixelBox Box(int x1, int y1, int x2, int y2) {
    const auto [l, r] = std::minmax(x1, x2);
    const auto [t, b] = std::minmax(y1, y2);
    return {l, t, r, b};
}

// QPainter strokes a rectangle one pen width larger than the QRect it is given; a rect one
// pixel smaller puts a thin outline on the last pixel inside the exclusive corner.
QRect StrokeRect(const PixelBox& b) {
    return QRect(b.left, b.top, b.right - b.left - 1, b.bottom - b.top - 1);
}

// Screen fonts at 96 dots per inch, whatever screen (if any) the program runs on.
int PixelSizeOfPoints(int points) {
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

}  // namespace

void QPainterCanvas::PaintWithPenAndBrush(const std::function<void(QPainter&)>& paint) {
    Paint([&](QPainter& p) {
        QPen pen(ToQColor(penColour_));
        pen.setWidth(std::max(1, penWidth_));
        // A thin line stops short of its end point, a wide one ends round past it: the
        // line-to convention of the screen canvases the drawing was laid out on.
        pen.setCapStyle(penWidth_ > 1 ? Qt::RoundCap : Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(ToQColor(brushColour_));
        paint(p);
    });
}

void QPainterCanvas::FillRect(int x1, int y1, int x2, int y2) {
    const PixelBox b = Box(x1, y1, x2, y2);
    if (b.Empty()) return;
    Paint([&](QPainter& p) {
        p.fillRect(QRect(b.left, b.top, b.right - b.left, b.bottom - b.top),
                   ToQColor(brushColour_));
    });
}

void QPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const PixelBox b = Box(x1, y1, x2, y2);
    if (b.Empty()) return;
    PaintWithPenAndBrush([&](QPainter& p) { p.drawRect(StrokeRect(b)); });
}

void QPainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const PixelBox b = Box(x1, y1, x2, y2);
    if (b.Empty()) return;
    PaintWithPenAndBrush([&](QPainter& p) { p.drawEllipse(StrokeRect(b)); });
}

void QPainterCanvas::Polygon(std::span<const PixelPoint> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const PixelPoint& pt : points) polygon << QPoint(pt.x, pt.y);
    PaintWithPenAndBrush([&](QPainter& p) { p.drawPolygon(polygon, Qt::OddEvenFill); });
}

void QPainterCanvas::MoveTo(int x, int y) {
    position_ = QPoint(x, y);
}

void QPainterCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    PaintWithPenAndBrush([&](QPainter& p) { p.drawLine(position_, to); });
    position_ = to;
}

void QPainterCanvas::TextOut(int x, int y, std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QFont font(QString::fromUtf8(fontName_.data(), static_cast<qsizetype>(fontName_.size())));
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setPixelSize(PixelSizeOfPoints(fontPoints_));
    Paint([&](QPainter& p) {
        const QFontMetrics metrics(font, p.device());
        p.setRenderHint(QPainter::TextAntialiasing, false);
        // The text cell is filled with the brush colour, as an opaque text background would be.
        p.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                   ToQColor(brushColour_));
        p.setFont(font);
        p.setPen(ToQColor(fontColour_));
        p.drawText(QPoint(x, y + metrics.ascent()), text);
    });
}

}  // namespace vertan
