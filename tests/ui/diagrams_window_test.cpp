/*
 * Checks the diagrams window against a live main window. Each test waits for start-up, attaches a
 * spy to the form's updated signal, opens the form and waits for a computation to end before it
 * reads plots(). From there one test changes the axial force and exports pictures, and the other
 * enters a length that the checks refuse and expects the diagrams to be emptied.
 */
#include "diagrams_window_test.h"

#include <QAction>
#include <QChartView>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "ui/diagrams_form.h"
#include "ui/vertan_form.h"
#include "ui_test_support.h"

namespace vertan::ui::test {

void DiagramsWindowTest::opensFollowsAnInputChangeAndExports() {
    // Declared before the window, which keeps a pointer to it, so that it is destroyed after the
    // window.
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    QTRY_VERIFY(window.startedUp());
    TDiagramsForm* form = window.diagramsForm();
    QSignalSpy updated(form, &TDiagramsForm::updated);
    window.findChild<QPushButton*>(QStringLiteral("Button_Diagrams"))->click();
    QVERIFY(form->isVisible());
    // Both conditions are needed: a count alone could be met while another computation is still
    // running, and an idle form alone could mean that none has started.
    QTRY_VERIFY_WITH_TIMEOUT(updated.count() >= 1 && !form->computing(), 60000);
    QCOMPARE(QString::fromStdString(form->plots()[2].title),
             QStringLiteral("My–Mz при N = 7700 кН"));
    for (const DiagramPlot& plot : form->plots()) QVERIFY(!plot.lines.empty());
    auto* view = form->findChild<QChartView*>(QStringLiteral("Chart_N_My"));
    QVERIFY(view && view->chart() && !view->chart()->series().isEmpty());

    // Without this the signals of the first computation would satisfy the next wait, and the title
    // could still be the one for 7700.
    updated.clear();
    TypeAndEnter(window, "ED_Nx", QStringLiteral("5000"));
    QTRY_VERIFY_WITH_TIMEOUT(updated.count() >= 1 && !form->computing(), 60000);
    QCOMPARE(QString::fromStdString(form->plots()[2].title),
             QStringLiteral("My–Mz при N = 5000 кН"));

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("N-My.png"));
    const QString svg = dir.filePath(QStringLiteral("My-Mz.svg"));
    // One path for each export, in the order of the calls; the list being empty afterwards shows
    // that both were used.
    prompts.files = {png.toStdString(), svg.toStdString()};
    form->Export(0, PictureFormat::Png);
    form->Export(2, PictureFormat::Svg);
    QVERIFY(prompts.files.empty());
    // Proposed as the project's name with the diagram's, in the format of the button.
    QCOMPARE(prompts.dialogStarts.size(), size_t(2));
    QCOMPARE(prompts.dialogStarts[0].name, std::string("Новый проект-N-My.png"));
    QCOMPARE(prompts.dialogStarts[1].name, std::string("Новый проект-My-Mz.svg"));
    QImage image(png);
    QCOMPARE(image.size(), QSize(800, 600));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<svg"));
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
    // The expected text is taken from the session, so the test holds whatever the wording of the
    // check is.
    const QString message = QString::fromStdString(window.session().project().status.message);
    QVERIFY(!window.session().project().status.calculateEnabled);
    QVERIFY(form->status().contains(message));  // at once, without waiting for a computation
    // The first computation had filled these plots, so empty lines and markers mean that no
    // diagram of the old input stays on show.
    for (const DiagramPlot& plot : form->plots()) {
        QVERIFY(plot.lines.empty());
        QVERIFY(plot.markers.empty());
    }
}

}  // namespace vertan::ui::test
