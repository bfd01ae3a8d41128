#include "ui/diagrams_form.h"

#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "qtcanvas/diagram_chart.h"
#include "session/diagram_status.h"
#include "ui/session_link.h"
#include "util/number_format.h"

namespace vertan::ui {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A number as the program writes it: the project's decimal separator, never "-0,0".
QString Number(double value, int decimals, char separator) {
    return QString::fromStdString(FormatFixed(value, decimals, separator));
}

const QString kHoverHint = QStringLiteral(
    "Наведите указатель на линию или точку, чтобы увидеть её значения; выделите область мышью, "
    "чтобы увеличить.");

// A PNG twice the size of the chart on screen, and at least this wide.
constexpr int kLeastPictureWidth = 1600;

const char* const kViewNames[] = {"Chart_N_My", "Chart_N_Mz", "Chart_My_Mz"};

// How soon a request or a take that met a command under way is tried again, in milliseconds.
constexpr int kRetry = 50;

}  // namespace

TDiagramsForm::TDiagramsForm(SessionLink& link, QWidget* parent)
    : QWidget(parent, Qt::Window), link_(link) {
    setObjectName(QStringLiteral("TDiagramsForm"));
    setWindowTitle(QStringLiteral("Диаграммы взаимодействия"));
    resize(1200, 560);

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("DiagramStatus"));
    status_->setWordWrap(true);
    hover_ = new QLabel(kHoverHint);
    hover_->setObjectName(QStringLiteral("DiagramHover"));

    auto* splitter = new QSplitter(Qt::Horizontal);
    for (int i = 0; i < 3; ++i) {
        views_[i] = new QChartView;
        views_[i]->setObjectName(QLatin1String(kViewNames[i]));
        views_[i]->setRenderHint(QPainter::Antialiasing);
        views_[i]->setRubberBand(QChartView::RectangleRubberBand);
        views_[i]->setMinimumSize(300, 300);
        splitter->addWidget(views_[i]);
    }

    auto* reset = new QPushButton(QStringLiteral("Исходный масштаб"));
    reset->setObjectName(QStringLiteral("Button_ZoomReset"));
    // In the order of DiagramBoundaries.
    boundaries_ = new QComboBox;
    boundaries_->setObjectName(QStringLiteral("ComboBox_DiagramBoundaries"));
    boundaries_->addItems({QStringLiteral("По предельным усилиям"),
                           QStringLiteral("По деформационной модели"),
                           QStringLiteral("Обе границы")});
    boundaries_->setCurrentIndex(static_cast<int>(link_.session().diagramBoundaries()));
    exportChoice_ = new QComboBox;
    exportChoice_->addItems(
        {QStringLiteral("N–My"), QStringLiteral("N–Mz"), QStringLiteral("My–Mz")});
    auto* png = new QPushButton(QStringLiteral("Сохранить PNG..."));
    auto* svg = new QPushButton(QStringLiteral("Сохранить SVG..."));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addWidget(new QLabel(QStringLiteral("Границы:")));
    buttons->addWidget(boundaries_);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(QStringLiteral("Диаграмма:")));
    buttons->addWidget(exportChoice_);
    buttons->addWidget(png);
    buttons->addWidget(svg);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(splitter, 1);
    layout->addWidget(hover_);
    layout->addLayout(buttons);

    delay_ = new QTimer(this);
    delay_->setSingleShot(true);
    connect(delay_, &QTimer::timeout, this, &TDiagramsForm::Start);
    connect(&link_, &SessionLink::changed, this, &TDiagramsForm::Follow);
    connect(reset, &QPushButton::clicked, this, [this] {
        for (QChartView* view : views_)
            if (view->chart()) view->chart()->zoomReset();
    });
    connect(boundaries_, &QComboBox::activated, this, [this](int index) {
        link_.Call([&](Session& s) { s.DiagramBoundariesPicked(DiagramBoundaries(index)); });
        Show();
    });
    connect(png, &QPushButton::clicked, this,
            [this] { Export(exportChoice_->currentIndex(), PictureFormat::Png); });
    connect(svg, &QPushButton::clicked, this,
            [this] { Export(exportChoice_->currentIndex(), PictureFormat::Svg); });
}

QString TDiagramsForm::status() const {
    return status_->text();
}

bool TDiagramsForm::computing() const {
    return link_.session().diagramsComputing();
}

void TDiagramsForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Changes are ignored while the form is hidden, so showing it has to catch up. isVisible() is
    // already true at this point.
    Follow();
}

void TDiagramsForm::Follow() {
    if (!isVisible()) return;
    const Session& s = link_.session();
    const std::string key = DiagramInputsKey(s.project());
    const bool changed = key.empty() || key != key_;
    key_ = key;
    if (changed) delay_->start(static_cast<int>(s.diagramStartDelay().count()));
    Show();
    // Nothing to compute while the checks disable the calculation: the reason is shown at once.
    if (changed && !s.project().status.calculateEnabled) emit updated();
}

void TDiagramsForm::Start() {
    // A command under way (its message box open) is not interrupted: the request follows it.
    if (!link_.CallUnseen([](Session& s) { s.StartDiagrams(); })) {
        delay_->start(kRetry);
        return;
    }
    Show();
}

void TDiagramsForm::Poll() {
    // A command under way (its message box open) takes the diagrams once it has ended.
    if (!link_.CallUnseen([](Session& s) { s.PollDiagrams(); })) {
        QTimer::singleShot(kRetry, this, &TDiagramsForm::Poll);
        return;
    }
    Show();
}

void TDiagramsForm::Show() {
    const Session& s = link_.session();
    std::array<DiagramPlot, 3> shown = s.diagramPlots();
    AddCaseMarks(shown, s.project(), s.caseChecks());
    ShowBoundaries(shown, s.diagramBoundaries());
    const bool fresh = s.diagramsNumber() != shownNumber_;
    shownNumber_ = s.diagramsNumber();
    if (!drawn_ || shown != plots_) Draw(std::move(shown));
    status_->setText(s.diagramsComputing() ? QStringLiteral("Построение диаграмм...")
                                           : Q(DiagramStatus(plots_)));
    if (fresh) emit updated();
}

void TDiagramsForm::Draw(std::array<DiagramPlot, 3> shown) {
    plots_ = std::move(shown);
    drawn_ = true;
    // The values shown belonged to the plots replaced.
    hover_->setText(kHoverHint);
    for (int i = 0; i < 3; ++i) {
        QChart* chart = MakeDiagramChart(plots_[i]).release();
        for (QAbstractSeries* series : chart->series()) {
            if (auto* line = qobject_cast<QXYSeries*>(series))
                connect(line, &QXYSeries::hovered, this,
                        [this, i](const QPointF& point, bool state) { Hovered(i, point, state); });
        }
        QChart* old = views_[i]->chart();
        views_[i]->setChart(chart);
        delete old;
    }
}

void TDiagramsForm::Hovered(int index, const QPointF& point, bool state) {
    if (!state) return;
    const DiagramPlot& plot = plots_[index];
    const ProjectState& p = link_.session().project();
    const char sep = p.decimalSeparator;
    const bool force = plot.kind != DiagramKind::MyMz;
    const QString values = Q(plot.xTitle).section(',', 0, 0) + " = " + Number(point.x(), 1, sep) +
                           " кН·м; " + Q(plot.yTitle).section(',', 0, 0) + " = " +
                           Number(point.y(), 1, sep) + (force ? " кН" : " кН·м");
    // A mark tells its own check's kmax (a case has its own third load and duration).
    for (const PlotMark& m : plot.marks) {
        if (m.at.x == point.x() && m.at.y == point.y()) {
            const QString force =
                m.otherForce ? QStringLiteral("; N = ") + Number(m.N, 1, sep) +
                                   QStringLiteral(" кН — не N диаграммы, точка только для сведения")
                             : QString();
            // Beside the deformation boundary, the verdict of each method.
            const QString deformation =
                plot.hasDeformation && plot.shown != DiagramBoundaries::kLimitForces &&
                        m.deformationEnsured
                    ? "; k (НДМ) = " + Q(m.deformationText) +
                          (*m.deformationEnsured ? QStringLiteral(", обеспечена")
                                                 : QStringLiteral(", НЕ обеспечена"))
                    : QString();
            hover_->setText(
                Q(m.name) + ": " + values + force + "; kmax = " + Number(m.kmax, 3, sep) +
                (m.ensured ? QStringLiteral(", обеспечена") : QStringLiteral(", НЕ обеспечена")) +
                deformation);
            views_[index]->setToolTip(hover_->text());
            return;
        }
    }
    const double kmax = DiagramKmaxAt(p, plot.kind, {point.x(), point.y()});
    QString factors = std::isfinite(kmax) ? "; kmax = " + Number(kmax, 3, sep)
                                          : QStringLiteral("; kmax не определён");
    // With the deformation boundary drawn, a point tells the factor of each method.
    if (plot.hasDeformation && plot.shown != DiagramBoundaries::kLimitForces) {
        const std::string k = DiagramDeformationFactorAt(p, plot.kind, {point.x(), point.y()});
        factors += k.empty() ? QStringLiteral("; k (НДМ) не определён")
                             : QStringLiteral("; k (НДМ) = ") + Q(k);
    }
    hover_->setText(values + factors);
}

void TDiagramsForm::Export(int index, PictureFormat proposed) {
    if (index < 0 || index > 2) return;
    // A copy: new plots may arrive while the file dialog is open; the picture saved is of the
    // plot shown when the button was pressed.
    const DiagramPlot plot = plots_[index];
    // The PNG is the chart as laid out on screen, drawn at twice its size or more.
    const QSize shown = views_[index]->size().expandedTo(QSize(300, 300));
    const double scale = std::max(2.0, double(kLeastPictureWidth) / shown.width());
    link_.Call([&](Session& s) {
        s.SaveDiagramClick(plot.fileSuffix, proposed, [&](PictureFormat format) {
            return format == PictureFormat::Svg ? DiagramSvgBytes(plot)
                                                : DiagramPngBytes(plot, shown, scale);
        });
    });
}

}  // namespace vertan::ui
