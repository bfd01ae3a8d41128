#include "printing/diagram_figures.h"

#include <QPainter>

#include "qtcanvas/diagram_chart.h"
#include "studies/diagram_plots.h"

namespace vertan::printing {

std::vector<FigureContent> DiagramFigures(const ProjectState& project) {
    const InteractionDiagrams diagrams = ProjectDiagrams(project);
    if (!diagrams.error.empty()) return {};
    std::vector<FigureContent> figures;
    const double aspect = 4.0 / 3.0;
    std::array<DiagramPlot, 3> plots = DiagramPlots(diagrams, project);
    // Beside the limit-force boundaries, the deformation check's where the report has its
    // section.
    if (project.deformationInReport)
        AddDeformationBoundaries(plots, ProjectDeformationDiagrams(project), project);
    for (const DiagramPlot& plot : plots) {
        // The chart is laid out on a grid of 560 × 420 and then scaled into the box, so that
        // its texts come out at about 7 points on paper, as readable as the report's.
        figures.push_back({QString::fromStdString(plot.title), aspect, Mm(kDiagramFigureMm),
                           [plot](QPainter& painter, const QRectF& box) {
                               const QSizeF chart(560, 420);
                               painter.save();
                               painter.translate(box.topLeft());
                               painter.scale(box.width() / chart.width(),
                                             box.height() / chart.height());
                               PaintDiagramChart(plot, painter, QRectF(QPointF(0, 0), chart));
                               painter.restore();
                           }});
    }
    return figures;
}

}  // namespace vertan::printing
