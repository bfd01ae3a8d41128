// The section picture as the bytes of a picture file: PNG from the window's bitmap, SVG from
// the same drawing calls played onto a vector surface (lines, circles and real text).
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <string>

#include "drawing/stored_drawing.h"

namespace vertan {

std::string PngBytes(const QImage& image);

// An SVG document of `size` with `title`, painted by `paint`. Needs a QGuiApplication (fonts).
std::string SvgBytes(QSize size, const QString& title, const std::function<void(QPainter&)>& paint);

// An SVG document of the drawing's pixel size.
std::string SvgBytes(const StoredDrawing& drawing);

}  // namespace vertan
