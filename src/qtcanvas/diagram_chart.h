// One interaction diagram's plot as a Qt Charts chart: the boundary's pieces as lines, the marks
// coloured by their verdict, value axes titled in kN and kN·m. The same chart is shown in the
// window and painted into PNG and SVG pictures (and any QPainter), so they all look alike.
// Needs a QApplication.
#pragma once

#include <QChart>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <memory>
#include <string>

#include "drawing/diagram_plot.h"

namespace vertan {

// The chart of the plot; a plot with an error shows the error under its title.
std::unique_ptr<QChart> MakeDiagramChart(const DiagramPlot& plot);

// Paints the plot's chart into the rectangle.
void PaintDiagramChart(const DiagramPlot& plot, QPainter& painter, const QRectF& target);

// The size pictures are written at, in pixels.
inline constexpr QSize kDiagramPictureSize{800, 600};

// The bytes of the picture files. The PNG is the chart laid out at `size` and drawn `scale`
// times as large.
std::string DiagramSvgBytes(const DiagramPlot& plot, QSize size = kDiagramPictureSize);
std::string DiagramPngBytes(const DiagramPlot& plot, QSize size = kDiagramPictureSize,
                            double scale = 1);

}  // namespace vertan
