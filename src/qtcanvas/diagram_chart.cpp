#include "qtcanvas/diagram_chart.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "qtcanvas/picture_files.h"

namespace vertan {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

const QColor kBoundary(31, 90, 170);
const QColor kDeformationBoundary(200, 110, 0);
const QColor kEnsured(0, 140, 60);
const QColor kNotEnsured(200, 30, 30);

// A range from lo to hi with a margin, never empty.
void Widen(double& lo, double& hi, double margin) {
    const double span = std::max(hi - lo, std::max(std::fabs(hi), 1.0) * 1e-3);
    lo -= margin * span;
    hi += margin * span;
}

// A chart without a boundary shows, instead of empty axes, why there is none, wrapped across its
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

// A step of 1, 2 or 5 times a power of ten giving about five intervals over `span`.
double RoundStep(double span) {
    if (!(span > 0) || !std::isfinite(span)) return 1;
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

// Ticks at round numbers whatever the range (a zoomed rectangle is anything): multiples of a
// round step from zero, with as many decimals as the step needs.
void KeepTicksRound(QValueAxis& axis) {
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    auto follow = [&axis](qreal lo, qreal hi) {
        const double step = RoundStep(hi - lo);
        axis.setTickInterval(step);
        const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
        axis.setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    };
    QObject::connect(&axis, &QValueAxis::rangeChanged, &axis, follow);
}

// The marks that carry a label, each with the series that draws it.
using LabelledMarks = std::vector<std::pair<QScatterSeries*, const PlotMark*>>;

// The labels of the design point and the governing case beside their marks; a label that would
// cover one placed before goes below its mark instead of above. Placed again whenever the plot
// area or a range changes (a zoom).
void PlaceLabels(QChart& chart, const LabelledMarks& labelled) {
    if (labelled.empty()) return;
    // The design point's label first: it was added last, drawn on top.
    std::vector<std::pair<QScatterSeries*, QGraphicsSimpleTextItem*>> items;
    for (auto it = labelled.rbegin(); it != labelled.rend(); ++it) {
        auto* text = new QGraphicsSimpleTextItem(Q(it->second->label), &chart);
        text->setZValue(10);
        items.emplace_back(it->first, text);
    }
    auto place = [&chart, items] {
        constexpr qreal kGap = 9;  // from the mark's centre, past its marker
        std::vector<QRectF> taken;
        for (const auto& [series, text] : items) {
            const QPointF at = chart.mapToPosition(series->at(0), series);
            taken.emplace_back(at.x() - kGap, at.y() - kGap, 2 * kGap, 2 * kGap);
        }
        const QRectF area = chart.plotArea();
        for (const auto& [series, text] : items) {
            const QPointF at = chart.mapToPosition(series->at(0), series);
            const QSizeF box = text->boundingRect().size();
            // Above the mark, else below, right or left of it: the first place that covers no
            // label placed before and no mark.
            const QRectF places[] = {
                {QPointF(at.x() - box.width() / 2, at.y() - kGap - box.height()), box},
                {QPointF(at.x() - box.width() / 2, at.y() + kGap), box},
                {QPointF(at.x() + kGap, at.y() - box.height() / 2), box},
                {QPointF(at.x() - kGap - box.width(), at.y() - box.height() / 2), box},
            };
            QRectF chosen = places[0];
            for (const QRectF& place : places) {
                const bool free = std::none_of(taken.begin(), taken.end(), [&](const QRectF& r) {
                    return r.intersects(place);
                });
                if (free) {
                    chosen = place;
                    break;
                }
            }
            text->setPos(chosen.topLeft());
            text->setVisible(area.contains(at));
            taken.push_back(chosen);
        }
    };
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, place);
    for (QAbstractAxis* axis : chart.axes())
        if (auto* value = qobject_cast<QValueAxis*>(axis))
            QObject::connect(value, &QValueAxis::rangeChanged, &chart, place);
}

// The axis labels as the program writes numbers: its decimal separator, no group separator.
void WriteNumbersAsTheProgram(QChart& chart, char separator) {
    QLocale numbers = separator == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    chart.setLocalizeNumbers(true);
    chart.setLocale(numbers);
}

struct Axes {
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
};

Axes AddAxes(QChart& chart, const DiagramPlot& plot) {
    Axes axes{new QValueAxis, new QValueAxis};
    axes.x->setTitleText(Q(plot.xTitle));
    axes.y->setTitleText(Q(plot.yTitle));
    chart.addAxis(axes.x, Qt::AlignBottom);
    chart.addAxis(axes.y, Qt::AlignLeft);
    return axes;
}

void Attach(QChart& chart, QAbstractSeries* series, const Axes& axes) {
    chart.addSeries(series);
    series->attachAxis(axes.x);
    series->attachAxis(axes.y);
}

// What the axes must show: every point of the pieces and every mark.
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

// A boundary, one series per piece, named once in the legend. Every series gets
// its points in one call: point by point, each addition redraws.
void AddBoundary(QChart& chart, const std::vector<std::vector<PlotPoint>>& pieces,
                 const QString& name, const QPen& pen, const Axes& axes, Extent& extent) {
    bool named = false;
    for (const auto& piece : pieces) {
        auto* series = new QLineSeries;
        series->setName(name);
        series->setPen(pen);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(piece.size()));
        for (const PlotPoint& p : piece) {
            points.append(QPointF(p.x, p.y));
            extent.Include(p);
        }
        series->replace(points);
        Attach(chart, series, axes);
        if (named) chart.legend()->markers(series).front()->setVisible(false);
        named = true;
    }
}

// A mark's colour: its deformation verdict where the plot shows that check's boundary alone.
bool ShownEnsured(const DiagramPlot& plot, const PlotMark& m) {
    const bool deformation = plot.hasDeformation && plot.shown == DiagramBoundaries::kDeformation;
    return deformation && m.deformationEnsured ? *m.deformationEnsured : m.ensured;
}

// A series of marks; those of another N on the My–Mz plot hollow.
QScatterSeries* AddMarkSeries(QChart& chart, const Axes& axes, const QString& name, bool ensured,
                              QScatterSeries::MarkerShape shape, qreal size, bool hollow) {
    auto* marks = new QScatterSeries;
    marks->setName(
        name + (ensured ? QStringLiteral(" (обеспечена)") : QStringLiteral(" (НЕ обеспечена)")));
    const QColor colour = ensured ? kEnsured : kNotEnsured;
    marks->setColor(hollow ? QColor(Qt::transparent) : colour);
    marks->setBorderColor(hollow ? colour : QColor(Qt::black));
    if (hollow) marks->setPen(QPen(colour, 1.5));
    marks->setMarkerShape(shape);
    marks->setMarkerSize(size);
    Attach(chart, marks, axes);
    return marks;
}

// The marks of the cases other than the governing one (there may be thousands): one series per
// verdict and per fill, unlabelled.
void AddCaseMarkGroups(QChart& chart, const DiagramPlot& plot, const Axes& axes, Extent& extent) {
    QList<QPointF> caseMarks[2][2];  // by verdict (not ensured, ensured) and hollow
    for (const PlotMark& m : plot.marks) {
        extent.Include(m.at);
        if (m.isCase && !m.governing)
            caseMarks[ShownEnsured(plot, m) ? 1 : 0][m.otherForce ? 1 : 0].append(
                QPointF(m.at.x, m.at.y));
    }
    for (int ensured = 0; ensured < 2; ++ensured)
        for (int hollow = 0; hollow < 2; ++hollow) {
            if (caseMarks[ensured][hollow].isEmpty()) continue;
            QScatterSeries* group =
                AddMarkSeries(chart, axes, QStringLiteral("Сочетания"), ensured == 1,
                              QScatterSeries::MarkerShapeRectangle, 7, hollow);
            group->replace(caseMarks[ensured][hollow]);
            chart.legend()->markers(group).front()->setVisible(false);
        }
}

// The marks of the governing case, then of the design point, each a series of its own over the
// cases; the labelled ones are given back for their labels.
LabelledMarks AddNamedMarks(QChart& chart, const DiagramPlot& plot, const Axes& axes) {
    std::vector<const PlotMark*> order;
    for (const PlotMark& m : plot.marks) order.push_back(&m);
    auto rank = [](const PlotMark* m) { return !m->isCase ? 2 : m->governing ? 1 : 0; };
    std::stable_sort(order.begin(), order.end(),
                     [&](const PlotMark* a, const PlotMark* b) { return rank(a) < rank(b); });
    LabelledMarks labelled;
    for (const PlotMark* mark : order) {
        const PlotMark& m = *mark;
        if (m.isCase && !m.governing) continue;
        QScatterSeries* series =
            m.isCase ? AddMarkSeries(chart, axes, QStringLiteral("Определяющее сочетание"),
                                     ShownEnsured(plot, m), QScatterSeries::MarkerShapeRectangle,
                                     11, m.otherForce)
                     : AddMarkSeries(chart, axes, Q(m.name), ShownEnsured(plot, m),
                                     QScatterSeries::MarkerShapeCircle, 12, false);
        series->append(m.at.x, m.at.y);
        if (!m.label.empty()) labelled.emplace_back(series, &m);
        // The legend has room for the boundary and the design point; the window says what the
        // cases' squares mean, and the governing one carries its name.
        if (m.isCase) chart.legend()->markers(series).front()->setVisible(false);
    }
    return labelled;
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
    KeepTicksRound(*axes.x);
    KeepTicksRound(*axes.y);
    axes.x->setRange(xLo, xHi);
    axes.y->setRange(e.yLo, e.yHi);
}

}  // namespace

std::unique_ptr<QChart> MakeDiagramChart(const DiagramPlot& plot) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(Q(plot.title));
    chart->legend()->setAlignment(Qt::AlignBottom);
    WriteNumbersAsTheProgram(*chart, plot.separator);
    const Axes axes = AddAxes(*chart, plot);
    Extent extent;
    // With the deformation check's boundary beside it, each is named by its method.
    const bool deformation = plot.hasDeformation && plot.shown != DiagramBoundaries::kLimitForces;
    if (!plot.hasDeformation || plot.shown != DiagramBoundaries::kDeformation)
        AddBoundary(*chart, plot.pieces,
                    plot.hasDeformation ? QStringLiteral("Предельные усилия")
                                        : QStringLiteral("Граница прочности"),
                    QPen(kBoundary, 2), axes, extent);
    if (deformation)
        AddBoundary(*chart, plot.deformationPieces, QStringLiteral("НДМ"),
                    QPen(kDeformationBoundary, 2, Qt::DashLine), axes, extent);
    AddCaseMarkGroups(*chart, plot, axes, extent);
    const LabelledMarks labelled = AddNamedMarks(*chart, plot, axes);
    SetRanges(plot, extent, axes);
    PlaceLabels(*chart, labelled);
    if (!plot.error.empty())
        ShowErrorInstead(*chart, Q(plot.error));
    else if (deformation && plot.shown == DiagramBoundaries::kDeformation &&
             plot.deformationPieces.empty())
        ShowErrorInstead(*chart, Q(plot.deformationError));
    return chart;
}

void PaintDiagramChart(const DiagramPlot& plot, QPainter& painter, const QRectF& target) {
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
        PaintDiagramChart(plot, painter, QRectF(QPointF(0, 0), size));
    });
}

std::string DiagramPngBytes(const DiagramPlot& plot, QSize size, double scale) {
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        PaintDiagramChart(plot, painter, QRectF(QPointF(0, 0), size));
    }
    return PngBytes(image);
}

}  // namespace vertan
