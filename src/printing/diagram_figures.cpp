#include "printing/diagram_figures.h"

#include <QPainter>

#include "qtcanvas/diagram_chart.h"
#include "session/diagram_plots.h"

namespace vertan::printing {

std::vector<FigureContent> DiagramFigures(const ProjectState& project) {
    const InteractionDiagrams diagrams = ProjectDiagrams(project);
    if (!diagrams.error.empty()) return {};
    std::vector<FigureContent> figures;
    const double aspect = double(kDiagramPictureSize.width()) / kDiagramPictureSize.height();
    for (const DiagramPlot& plot : DiagramPlots(diagrams, project)) {
        // The chart is laid out at the size of the saved pictures and then scaled into the
        // box, so its texts keep their proportion to the axes on paper.
        figures.push_back({QString::fromStdString(plot.title), aspect, Mm(kPrintedDiagramMm),
                           [plot](QPainter& painter, const QRectF& box) {
                               const QSizeF chart(kDiagramPictureSize);
                               painter.save();
                               painter.translate(box.topLeft());
                               painter.scale(box.width() / chart.width(),
                                             box.height() / chart.height());
                               PaintDiagram(plot, painter, QRectF(QPointF(0, 0), chart));
                               painter.restore();
                           }});
    }
    return figures;
}

}  // namespace vertan::printing
