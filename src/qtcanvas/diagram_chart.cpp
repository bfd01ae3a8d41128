#include "qtcanvas/diagram_chart.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

#include "qtcanvas/picture_files.h"

namespace vertan {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

const QColor kOutline(31, 90, 170);
const QColor kEnsured(0, 140, 60);
const QColor kNotEnsured(200, 30, 30);

// A range from lo to hi with a margin, never empty.
void Widen(double& lo, double& hi, double margin) {
    const double span = std::max(hi - lo, std::max(std::fabs(hi), 1.0) * 1e-3);
    lo -= margin * span;
    hi += margin * span;
}

// A chart without a curve shows, instead of empty axes, why there is none, wrapped across its
// plot area.
void ShowErrorInstead(QChart& chart, const QString& error) {
    for (QAbstractAxis* axis : chart.axes()) axis->setVisible(false);
    chart.legend()->setVisible(false);
    auto* text = new QGraphicsTextItem(error, &chart);
    text->setDefaultTextColor(kNotEnsured);
    QObject::connect(&chart, &QChart::plotAreaChanged, text, [text](const QRectF& area) {
        text->setTextWidth(area.width());
        text->setPos(area.left(), area.center().y() - text->boundingRect().height() / 2);
    });
}

// What the chart's axes must show: every point of the outline and every marker.
struct Extent {
    double xMax = 1, yLo = 0, yHi = 1;
    bool anyY = false;

    void Include(const PlotPoint& p) {
        xMax = std::max(xMax, std::fabs(p.x));
        yLo = anyY ? std::min(yLo, p.y) : p.y;
        yHi = anyY ? std::max(yHi, p.y) : p.y;
        anyY = true;
    }
};

struct Axes {
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
};

Axes AddAxes(QChart& chart, const DiagramPlot& plot) {
    Axes axes{new QValueAxis, new QValueAxis};
    axes.x->setTitleText(Q(plot.xTitle));
    axes.y->setTitleText(Q(plot.yTitle));
    axes.x->setLabelFormat("%.0f");
    axes.y->setLabelFormat("%.0f");
    chart.addAxis(axes.x, Qt::AlignBottom);
    chart.addAxis(axes.y, Qt::AlignLeft);
    return axes;
}

void Attach(QChart& chart, QAbstractSeries* series, const Axes& axes) {
    chart.addSeries(series);
    series->attachAxis(axes.x);
    series->attachAxis(axes.y);
}

// The boundary of strength, one series per line, named once in the legend.
void AddOutline(QChart& chart, const DiagramPlot& plot, const Axes& axes, Extent& extent) {
    bool named = false;
    for (const auto& line : plot.lines) {
        auto* series = new QLineSeries;
        series->setName(QStringLiteral("Граница прочности"));
        series->setPen(QPen(kOutline, 2));
        for (const PlotPoint& p : line) {
            series->append(p.x, p.y);
            extent.Include(p);
        }
        Attach(chart, series, axes);
        if (named) chart.legend()->markers(series).front()->setVisible(false);
        named = true;
    }
}

QScatterSeries* AddPoints(QChart& chart, const Axes& axes, const QString& name, bool ensured,
                          QScatterSeries::MarkerShape shape, qreal size) {
    auto* points = new QScatterSeries;
    points->setName(
        name + (ensured ? QStringLiteral(" (обеспечена)") : QStringLiteral(" (НЕ обеспечена)")));
    points->setColor(ensured ? kEnsured : kNotEnsured);
    points->setBorderColor(Qt::black);
    points->setMarkerShape(shape);
    points->setMarkerSize(size);
    Attach(chart, points, axes);
    return points;
}

// The design point and the governing case each a series of their own with its label; the
// other cases (there may be thousands) in one series per verdict, unlabelled. The other cases
// first, then the governing one, then the design point: each drawn over the ones before.
void AddMarkers(QChart& chart, const DiagramPlot& plot, const Axes& axes, Extent& extent) {
    QScatterSeries* cases[2] = {nullptr, nullptr};  // by verdict: not ensured, ensured
    std::vector<const PlotMarker*> order;
    for (const PlotMarker& m : plot.markers) order.push_back(&m);
    auto rank = [](const PlotMarker* m) { return !m->isCase ? 2 : m->governing ? 1 : 0; };
    std::stable_sort(order.begin(), order.end(),
                     [&](const PlotMarker* a, const PlotMarker* b) { return rank(a) < rank(b); });
    for (const PlotMarker* marker : order) {
        const PlotMarker& m = *marker;
        extent.Include(m.at);
        if (m.isCase && !m.governing) {
            QScatterSeries*& group = cases[m.ensured ? 1 : 0];
            if (!group) {
                group = AddPoints(chart, axes, QStringLiteral("Сочетания"), m.ensured,
                                  QScatterSeries::MarkerShapeRectangle, 7);
                chart.legend()->markers(group).front()->setVisible(false);
            }
            group->append(m.at.x, m.at.y);
            continue;
        }
        QScatterSeries* point =
            m.isCase ? AddPoints(chart, axes, QStringLiteral("Определяющее сочетание"), m.ensured,
                                 QScatterSeries::MarkerShapeRectangle, 11)
                     : AddPoints(chart, axes, Q(m.name), m.ensured,
                                 QScatterSeries::MarkerShapeCircle, 12);
        // The label is the series' only point's text: without placeholders it is shown as is.
        point->setPointLabelsFormat(Q(m.label));
        point->setPointLabelsVisible(!m.label.empty());
        point->setPointLabelsClipping(false);
        point->append(m.at.x, m.at.y);
        // The legend has room for the outline and the design point; the window says what the
        // cases' squares mean, and the governing one carries its name.
        if (m.isCase) chart.legend()->markers(point).front()->setVisible(false);
    }
}

// The axes' ranges: the moments symmetric about zero, the forces from zero up; My–Mz square.
void SetRanges(const DiagramPlot& plot, Extent e, const Axes& axes) {
    if (plot.kind != DiagramKind::MyMz) {
        e.yLo = 0;
        e.yHi = std::max(e.yHi, 1.0);
    }
    double xLo = -e.xMax, xHi = e.xMax;
    Widen(xLo, xHi, 0.05);
    if (plot.kind == DiagramKind::MyMz) {
        const double m = std::max({std::fabs(e.yLo), std::fabs(e.yHi), 1.0});
        e.yLo = -m;
        e.yHi = m;
        Widen(e.yLo, e.yHi, 0.05);
    } else {
        double lo = e.yLo;
        Widen(lo, e.yHi, 0.05);
    }
    axes.x->setRange(xLo, xHi);
    axes.y->setRange(e.yLo, e.yHi);
    axes.x->applyNiceNumbers();
    axes.y->applyNiceNumbers();
}

}  // namespace

std::unique_ptr<QChart> MakeDiagramChart(const DiagramPlot& plot) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(Q(plot.title));
    chart->legend()->setAlignment(Qt::AlignBottom);
    const Axes axes = AddAxes(*chart, plot);
    Extent extent;
    AddOutline(*chart, plot, axes, extent);
    AddMarkers(*chart, plot, axes, extent);
    SetRanges(plot, extent, axes);
    if (!plot.error.empty()) ShowErrorInstead(*chart, Q(plot.error));
    return chart;
}

void PaintDiagram(const DiagramPlot& plot, QPainter& painter, const QRectF& target) {
    QGraphicsScene scene;
    QChart* chart = MakeDiagramChart(plot).release();
    scene.addItem(chart);  // the scene owns it now
    chart->setGeometry(QRectF(QPointF(0, 0), target.size()));
    chart->setAnimationOptions(QChart::NoAnimation);
    scene.setSceneRect(QRectF(QPointF(0, 0), target.size()));
    scene.render(&painter, target, scene.sceneRect());
}

std::string DiagramSvgBytes(const DiagramPlot& plot, QSize size) {
    return SvgBytes(size, Q(plot.title), [&](QPainter& painter) {
        PaintDiagram(plot, painter, QRectF(QPointF(0, 0), size));
    });
}

std::string DiagramPngBytes(const DiagramPlot& plot, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintDiagram(plot, painter, QRectF(QPointF(0, 0), size));
    }
    return PngBytes(image);
}

}  // namespace vertan
