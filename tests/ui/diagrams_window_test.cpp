/*
 * Checks the diagrams window through its texts, chart series, axes and exported files. Apart from
 * the label test, which builds a chart from a hand-made plot, each test starts a main window on
 * scripted prompts, puts a spy on the form's updated signal, opens the diagrams and waits until an
 * update has come and nothing is being computed. Before waiting for a second computation the spy
 * is cleared, since the earlier signal would end the wait at once. Hovering is played by sending
 * the series' own signal, so no test depends on the pointer's place.
 */
#include "diagrams_window_test.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <cstdlib>

#include "qtcanvas/diagram_chart.h"
#include "ui/diagrams_form.h"
#include "ui/vertan_form.h"
#include "ui_test_support.h"

namespace vertan::ui::test {

void DiagramsWindowTest::opensFollowsAnInputChangeAndExports() {
    // Declared before the window, which holds a pointer to it: locals are destroyed in reverse
    // order.
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    QTRY_VERIFY(window.startedUp());
    TDiagramsForm* form = window.diagramsForm();
    // Attached before the window is opened, so that an early update is counted too.
    QSignalSpy updated(form, &TDiagramsForm::updated);
    window.findChild<QPushButton*>(QStringLiteral("Button_Diagrams"))->click();
    QVERIFY(form->isVisible());
    // Both conditions matter: computing() may still be false before the work has begun, and an
    // update by itself does not say that the work is over.
    QTRY_VERIFY_WITH_TIMEOUT(updated.count() >= 1 && !form->computing(), 60000);
    QCOMPARE(QString::fromStdString(form->plots()[2].title),
             QStringLiteral("My–Mz при N = 7700 кН"));
    for (const DiagramPlot& plot : form->plots()) QVERIFY(!plot.pieces.empty());
    auto* view = form->findChild<QChartView*>(QStringLiteral("Chart_N_My"));
    QVERIFY(view && view->chart() && !view->chart()->series().isEmpty());

    // Without this the count would still be at least 1 from the first computation, and the old
    // title would be read.
    updated.clear();
    TypeAndEnter(window, "ED_Nx", QStringLiteral("5000"));
    QTRY_VERIFY_WITH_TIMEOUT(updated.count() >= 1 && !form->computing(), 60000);
    QCOMPARE(QString::fromStdString(form->plots()[2].title),
             QStringLiteral("My–Mz при N = 5000 кН"));

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("N-My.png"));
    const QString svg = dir.filePath(QStringLiteral("My-Mz.svg"));
    // The names are taken in order, the PNG for the first export and the SVG for the second; an
    // empty list afterwards shows that both were asked for.
    prompts.files = {png.toStdString(), svg.toStdString()};
    form->Export(0, PictureFormat::Png);
    form->Export(2, PictureFormat::Svg);
    QVERIFY(prompts.files.empty());
    // Proposed as the project's name with the diagram's, in the format of the button.
    QCOMPARE(prompts.dialogStarts.size(), size_t(2));
    QCOMPARE(prompts.dialogStarts[0].name, std::string("Новый проект-N-My.png"));
    QCOMPARE(prompts.dialogStarts[1].name, std::string("Новый проект-My-Mz.svg"));
    // Twice the chart as laid out on screen, and at least 1600 pixels wide.
    const QSize shown = form->findChild<QChartView*>(QStringLiteral("Chart_N_My"))->size();
    QImage image(png);
    QVERIFY(image.width() >= 1600);
    QVERIFY(image.width() >= 2 * shown.width());
    // The proportions are compared by cross-multiplying, which keeps to integers. Divided by the
    // image width, the rule is that the height scaled back to the screen may be off by 2 pixels.
    // For 900 by 600 on screen and an image 1800 wide, 1200 gives a difference of 0, and 1204
    // gives 3600, exactly the limit of 2 * 1800.
    QVERIFY(std::abs(image.height() * shown.width() - image.width() * shown.height()) <=
            2 * image.width());
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<svg"));
    // A curve may be written as either element, so both are accepted.
    QVERIFY(text.contains("polyline") || text.contains("path"));
    QVERIFY(prompts.errors.empty());
}

void DiagramsWindowTest::saysWhyWhileTheChecksDisableTheCalculation() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    QTRY_VERIFY(window.startedUp());
    TDiagramsForm* form = window.diagramsForm();
    QSignalSpy updated(form, &TDiagramsForm::updated);
    window.findChild<QAction*>(QStringLiteral("Diagrams"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(updated.count() >= 1 && !form->computing(), 60000);
    TypeAndEnter(window, "ED_L", QStringLiteral("20000"));
    // Read from the session, so the test does not fix the wording of the check.
    const QString message = QString::fromStdString(window.session().project().status.message);
    QVERIFY(!window.session().project().status.calculateEnabled);
    QVERIFY(form->status().contains(message));  // at once, without waiting for a computation
    // The curves of the earlier input must not stay on view beside a message that there is no
    // calculation.
    for (const DiagramPlot& plot : form->plots()) {
        QVERIFY(plot.pieces.empty());
        QVERIFY(plot.marks.empty());
    }
}

// The hover readout writes numbers as the program does (no "-0,0") and is cleared with the
// plot it read; a zoomed range keeps its ticks at round numbers.
void DiagramsWindowTest::hoverZoomAndPictureFollowTheProgramsWays() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    QTRY_VERIFY(window.startedUp());
    TDiagramsForm* form = window.diagramsForm();
    QSignalSpy updated(form, &TDiagramsForm::updated);
    window.findChild<QPushButton*>(QStringLiteral("Button_Diagrams"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(updated.count() >= 1 && !form->computing(), 60000);
    auto* hover = form->findChild<QLabel*>(QStringLiteral("DiagramHover"));
    // The text shown with nothing hovered, kept for the comparison at the end.
    const QString hint = hover->text();
    QChart* chart = form->findChild<QChartView*>(QStringLiteral("Chart_N_My"))->chart();
    QLineSeries* boundary = nullptr;
    // Takes the first line series; series of other kinds give null in the cast and are passed
    // over.
    for (QAbstractSeries* series : chart->series())
        if (!boundary) boundary = qobject_cast<QLineSeries*>(series);
    QVERIFY(boundary);
    // To one decimal -0.04 would round to "-0,0", which must come out as "0,0"; 5000.02 becomes
    // "5000,0".
    emit boundary->hovered(QPointF(-0.04, 5000.02), true);
    QVERIFY2(hover->text().startsWith(QStringLiteral("My = 0,0 кН·м; N = 5000,0 кН")),
             qPrintable(hover->text()));

    // Axis numbers as the program writes them: its decimal separator, no thousands blanks.
    QVERIFY(chart->localizeNumbers());
    QCOMPARE(chart->locale().toString(-2000.5, 'f', 1), QStringLiteral("-2000,5"));
    auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
    // The range spans 864.2. With a step of 200 counted from 0 the ticks fall on 200, 400, 600 and
    // 800, where ticks counted from the lower end would start at 123.4.
    axis->setRange(123.4, 987.6);  // as a zoomed rectangle leaves it
    QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(axis->tickAnchor(), 0.0);
    QCOMPARE(axis->tickInterval(), 200.0);
    QCOMPARE(axis->labelFormat(), QStringLiteral("%.0f"));
    // The span is now 0.45, so the step drops to 0.1 and the labels need one decimal; with none,
    // the ticks 0.2, 0.3 and 0.4 would all read 0.
    axis->setRange(0.12, 0.57);
    QCOMPARE(axis->tickInterval(), 0.1);
    QCOMPARE(axis->labelFormat(), QStringLiteral("%.1f"));

    updated.clear();
    TypeAndEnter(window, "ED_Nx", QStringLiteral("5000"));
    QTRY_VERIFY_WITH_TIMEOUT(updated.count() >= 1 && !form->computing(), 60000);
    // The new computation replaces the plot that was read, so its numbers must give way to the
    // hint.
    QCOMPARE(hover->text(), hint);
    QVERIFY(prompts.errors.empty());
}

// The marks of the design point and the governing case at nearly the same place: their labels
// both show.
void DiagramsWindowTest::labelsOfMarksCloseTogetherDoNotOverlap() {
    DiagramPlot plot;
    plot.title = "N–My";
    // The outline is 200 wide and 1000 high, and the marks below differ by 1 and 5. On a chart of
    // 800 by 600 that is about 4 by 3 pixels, so labels set at the same offset from their marks
    // would cover each other.
    plot.pieces = {{{-100, 0}, {-100, 1000}, {100, 1000}, {100, 0}}};
    PlotMark design;
    design.name = "Расчётная точка";
    design.at = {50, 500};
    design.label = "kmax = 0,800";
    PlotMark governing = design;
    governing.name = "Сочетание №1";
    governing.isCase = governing.governing = true;
    governing.at = {51, 505};
    governing.label = "№1: kmax = 0,810";
    plot.marks = {design, governing};
    QGraphicsScene scene;
    // The scene takes ownership in addItem and deletes the chart, hence the release().
    QChart* chart = MakeDiagramChart(plot).release();
    scene.addItem(chart);
    chart->setGeometry(QRectF(0, 0, 800, 600));
    // Lets pending layout work run, so that the labels are measured where they finally stand.
    QCoreApplication::processEvents();
    QList<QRectF> labels;
    // Hidden texts are left out, so the count of 2 below fails if a label was hidden to avoid the
    // overlap. Scene coordinates make the rectangles comparable.
    for (QGraphicsItem* item : chart->childItems())
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            if (text->isVisible()) labels << text->sceneBoundingRect();
    QCOMPARE(labels.size(), 2);
    QVERIFY(!labels[0].intersects(labels[1]));
}

// Both boundaries at first, each named by its method; picking one in the window is the
// session's choice, and the charts redraw with that boundary alone.
void DiagramsWindowTest::theChoiceOfBoundariesIsTheSessionsAndRedraws() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    QTRY_VERIFY(window.startedUp());
    TDiagramsForm* form = window.diagramsForm();
    QSignalSpy updated(form, &TDiagramsForm::updated);
    window.findChild<QPushButton*>(QStringLiteral("Button_Diagrams"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(updated.count() >= 1 && !form->computing(), 60000);
    // Gives the names of the line series in drawing order, each once even if several series share
    // it. The chart is looked up anew at every call, because a redraw may have put another one
    // into the view.
    const auto boundaryNames = [form] {
        QStringList names;
        QChart* chart = form->findChild<QChartView*>(QStringLiteral("Chart_N_My"))->chart();
        for (QAbstractSeries* series : chart->series())
            if (qobject_cast<QLineSeries*>(series) && !names.contains(series->name()))
                names << series->name();
        return names;
    };
    QCOMPARE(boundaryNames(),
             QStringList({QStringLiteral("Предельные усилия"), QStringLiteral("НДМ")}));
    for (const DiagramPlot& plot : form->plots()) QVERIFY(!plot.deformationPieces.empty());
    QVERIFY(form->status().contains(QStringLiteral("Штриховая линия")));
    // A point of a line tells the factor of each method.
    QChart* chart = form->findChild<QChartView*>(QStringLiteral("Chart_N_My"))->chart();
    auto* line = qobject_cast<QLineSeries*>(chart->series().front());
    QVERIFY(line);
    // Inside both boundaries the second factor begins with "0,"; its further digits are left open.
    emit line->hovered(QPointF(100, 5000), true);
    const QString hover = form->findChild<QLabel*>(QStringLiteral("DiagramHover"))->text();
    QVERIFY2(hover.contains(QStringLiteral("; kmax = ")) &&
                 hover.contains(QStringLiteral("; k (НДМ) = 0,")),
             qPrintable(hover));
    // The design point tells the verdict of each method.
    QXYSeries* design = nullptr;
    // The series name carries the verdict after the words compared here, so just its beginning is
    // matched.
    for (QAbstractSeries* series : chart->series())
        if (series->name().startsWith(QStringLiteral("Расчётная точка")))
            design = qobject_cast<QXYSeries*>(series);
    QVERIFY(design);
    emit design->hovered(design->at(0), true);
    const QString told = form->findChild<QLabel*>(QStringLiteral("DiagramHover"))->text();
    // The two methods disagree at this point: 1,065 exceeds 1 and fails, while 0,450 passes. That
    // is why the verdict on the mark can change with the boundary chosen below.
    QVERIFY2(
        told.contains(QStringLiteral("kmax = 1,065, НЕ обеспечена; k (НДМ) = 0,450, обеспечена")),
        qPrintable(told));

    auto* choice = form->findChild<QComboBox*>(QStringLiteral("ComboBox_DiagramBoundaries"));
    QVERIFY(choice);
    QCOMPARE(choice->currentIndex(), int(DiagramBoundaries::kBoth));
    choice->setCurrentIndex(int(DiagramBoundaries::kDeformation));
    // Qt sends activated() for a user's pick and not for setCurrentIndex, so the signal is sent by
    // hand.
    emit choice->activated(choice->currentIndex());
    // There is no wait here: the choice has to reach the session and the chart before the signal
    // returns.
    QCOMPARE(window.session().diagramBoundaries(), DiagramBoundaries::kDeformation);
    QCOMPARE(boundaryNames(), QStringList({QStringLiteral("НДМ")}));
    // With that boundary alone the design point takes that check's verdict (k (НДМ) 0,450).
    bool green = false;
    for (QAbstractSeries* series :
         form->findChild<QChartView*>(QStringLiteral("Chart_N_My"))->chart()->series())
        green = green || series->name() == QStringLiteral("Расчётная точка (обеспечена)");
    QVERIFY(green);
    choice->setCurrentIndex(int(DiagramBoundaries::kLimitForces));
    emit choice->activated(choice->currentIndex());
    QCOMPARE(boundaryNames(), QStringList({QStringLiteral("Предельные усилия")}));
    // The status must drop its words on the dashed line once the boundary they explain is no
    // longer drawn.
    QVERIFY(!form->status().contains(QStringLiteral("Штриховая линия")));
    QVERIFY(prompts.errors.empty());
}

}  // namespace vertan::ui::test
