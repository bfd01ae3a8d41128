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

// The labels of the design point and the governing case beside their points; a label that would
// cover one placed before goes below its point instead of above. Placed again whenever the plot
// area or a range changes (a zoom).
void PlaceLabels(QChart& chart,
                 const std::vector<std::pair<QScatterSeries*, const PlotMarker*>>& labelled) {
    if (labelled.empty()) return;
    // The design point's label first: it was added last, drawn on top.
    std::vector<std::pair<QScatterSeries*, QGraphicsSimpleTextItem*>> items;
    for (auto it = labelled.rbegin(); it != labelled.rend(); ++it) {
        auto* text = new QGraphicsSimpleTextItem(Q(it->second->label), &chart);
        text->setZValue(10);
        items.emplace_back(it->first, text);
    }
    auto place = [&chart, items] {
        constexpr qreal kGap = 9;  // from the point's centre, past its marker
        std::vector<QRectF> taken;
        for (const auto& [series, text] : items) {
            const QPointF at = chart.mapToPosition(series->at(0), series);
            taken.emplace_back(at.x() - kGap, at.y() - kGap, 2 * kGap, 2 * kGap);
        }
        const QRectF area = chart.plotArea();
        for (const auto& [series, text] : items) {
            const QPointF at = chart.mapToPosition(series->at(0), series);
            const QSizeF box = text->boundingRect().size();
            // Above the point, else below, right or left of it: the first place that covers no
            // label placed before and no marked point.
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

}  // namespace

std::unique_ptr<QChart> MakeDiagramChart(const DiagramPlot& plot) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(Q(plot.title));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The axis labels as the program writes numbers: its decimal separator, no group separator.
    QLocale numbers =
        plot.separator == ',' ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocalizeNumbers(true);
    chart->setLocale(numbers);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    x->setTitleText(Q(plot.xTitle));
    y->setTitleText(Q(plot.yTitle));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    double xMax = 1, yLo = 0, yHi = 1;
    bool anyY = false;
    auto include = [&](const PlotPoint& p) {
        xMax = std::max(xMax, std::fabs(p.x));
        yLo = anyY ? std::min(yLo, p.y) : p.y;
        yHi = anyY ? std::max(yHi, p.y) : p.y;
        anyY = true;
    };
    // Every series gets its points in one call: point by point, each addition redraws.
    bool named = false;
    for (const auto& line : plot.lines) {
        auto* series = new QLineSeries;
        series->setName(QStringLiteral("Граница прочности"));
        series->setPen(QPen(kOutline, 2));
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(line.size()));
        for (const PlotPoint& p : line) {
            points.append(QPointF(p.x, p.y));
            include(p);
        }
        series->replace(points);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        if (named) chart->legend()->markers(series).front()->setVisible(false);
        named = true;
    }
    // The design point and the governing case each a series of their own with its label; the
    // other cases (there may be thousands) in one series per verdict, unlabelled; those of
    // another N on the My–Mz picture hollow.
    auto addPoints = [&](const QString& name, bool ensured, QScatterSeries::MarkerShape shape,
                         qreal size, bool hollow) {
        auto* points = new QScatterSeries;
        points->setName(name + (ensured ? QStringLiteral(" (обеспечена)")
                                        : QStringLiteral(" (НЕ обеспечена)")));
        const QColor colour = ensured ? kEnsured : kNotEnsured;
        points->setColor(hollow ? QColor(Qt::transparent) : colour);
        points->setBorderColor(hollow ? colour : QColor(Qt::black));
        if (hollow) points->setPen(QPen(colour, 1.5));
        points->setMarkerShape(shape);
        points->setMarkerSize(size);
        chart->addSeries(points);
        points->attachAxis(x);
        points->attachAxis(y);
        return points;
    };
    // The other cases first, then the governing one, then the design point: each drawn over the
    // ones before.
    std::vector<const PlotMarker*> order;
    for (const PlotMarker& m : plot.markers) order.push_back(&m);
    auto rank = [](const PlotMarker* m) { return !m->isCase ? 2 : m->governing ? 1 : 0; };
    std::stable_sort(order.begin(), order.end(),
                     [&](const PlotMarker* a, const PlotMarker* b) { return rank(a) < rank(b); });
    QList<QPointF> casePoints[2][2];  // by verdict (not ensured, ensured) and hollow
    for (const PlotMarker& m : plot.markers) {
        include(m.at);
        if (m.isCase && !m.governing)
            casePoints[m.ensured ? 1 : 0][m.otherForce ? 1 : 0].append(QPointF(m.at.x, m.at.y));
    }
    for (int ensured = 0; ensured < 2; ++ensured)
        for (int hollow = 0; hollow < 2; ++hollow) {
            if (casePoints[ensured][hollow].isEmpty()) continue;
            QScatterSeries* group = addPoints(QStringLiteral("Сочетания"), ensured == 1,
                                              QScatterSeries::MarkerShapeRectangle, 7, hollow);
            group->replace(casePoints[ensured][hollow]);
            chart->legend()->markers(group).front()->setVisible(false);
        }
    std::vector<std::pair<QScatterSeries*, const PlotMarker*>> labelled;
    for (const PlotMarker* marker : order) {
        const PlotMarker& m = *marker;
        if (m.isCase && !m.governing) continue;
        QScatterSeries* point =
            m.isCase
                ? addPoints(QStringLiteral("Определяющее сочетание"), m.ensured,
                            QScatterSeries::MarkerShapeRectangle, 11, m.otherForce)
                : addPoints(Q(m.name), m.ensured, QScatterSeries::MarkerShapeCircle, 12, false);
        point->append(m.at.x, m.at.y);
        if (!m.label.empty()) labelled.emplace_back(point, &m);
        // The legend has room for the outline and the design point; the window says what the
        // cases' squares mean, and the governing one carries its name.
        if (m.isCase) chart->legend()->markers(point).front()->setVisible(false);
    }
    if (plot.kind != DiagramKind::MyMz) {
        yLo = 0;
        yHi = std::max(yHi, 1.0);
    }
    double xLo = -xMax, xHi = xMax;
    Widen(xLo, xHi, 0.05);
    if (plot.kind == DiagramKind::MyMz) {
        const double m = std::max({std::fabs(yLo), std::fabs(yHi), 1.0});
        yLo = -m;
        yHi = m;
        Widen(yLo, yHi, 0.05);
    } else {
        double lo = yLo;
        Widen(lo, yHi, 0.05);
    }
    KeepTicksRound(*x);
    KeepTicksRound(*y);
    x->setRange(xLo, xHi);
    y->setRange(yLo, yHi);
    PlaceLabels(*chart, labelled);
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

std::string DiagramPngBytes(const DiagramPlot& plot, QSize size, double scale) {
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        PaintDiagram(plot, painter, QRectF(QPointF(0, 0), size));
    }
    return PngBytes(image);
}

}  // namespace vertan
