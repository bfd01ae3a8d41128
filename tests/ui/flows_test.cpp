/*
 * Plays a user's work in the main window with simulated clicks and keys and compares what the
 * widgets show with the state of the session. Each test begins with a newly started window whose
 * first calculation is done, and the window is finished afterwards. Where a command asks for a
 * file name or whether to save, the answer is put into the scripted prompts before the command is
 * given. An input change replaces kmax by "***" and marks the project as modified; a calculation
 * brings the number back. The material window, the report window and the title block dialog are
 * reached from the main window.
 */
#include "flows_test.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ui/material_param_form.h"
#include "ui/report_form.h"
#include "ui/spacing_table.h"
#include "ui/title_block_dialog.h"
#include "ui/vertan_form.h"
#include "util/cp1251.h"

namespace vertan::ui::test {
namespace {

const QString kNewTitle = QStringLiteral("Вертан v2.1 - [Новый проект]");
// kmax in the pattern "0.000" with the comma the tests use as separator.
const QRegularExpression kKmaxPattern(QStringLiteral("^-?\\d+,\\d{3}$"));

// Keys sent to the closed list choose an entry as a user would, with the signals of a real pick:
// Home goes to the first entry, and Down moves on by one for each time.
void PickWithKeys(QComboBox* list, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(list, key);
}

// Opens the editor of a value cell the way a user does (click, F2) and types into it.
QLineEdit* TypeIntoCell(SpacingTable* grid, int column, const QString& text) {
    // Row 0 holds the headings and row 1 the values; column 0 is the caption, so the first gap is
    // in column 1.
    QTableWidgetItem* cell = grid->item(1, column);
    // An item view takes mouse events on its viewport, and visualItemRect gives the place in the
    // viewport's coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(cell).center());
    QTest::keyClick(grid, Qt::Key_F2);
    // The editor is created as a child of the viewport. A cell that did not open gives null, which
    // the caller has to check.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    if (!editor) return nullptr;
    // Selecting the old value first makes the typed text replace it. The editor is returned still
    // open: committing the value is left to the caller.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    return editor;
}

void SendLeave(QWidget* widget) {
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

}  // namespace

FlowsTest::FlowsTest() = default;
FlowsTest::~FlowsTest() = default;

void FlowsTest::init() {
    StartWindow();
}

void FlowsTest::cleanup() {
    FinishWindow();
}

void FlowsTest::startUpShowsTheDefaultProjectAndItsResult() {
    QCOMPARE(window_->windowTitle(), kNewTitle);
    QVERIFY2(kKmaxPattern.match(Text("ED_kmax")).hasMatch(), qPrintable(Text("ED_kmax")));
    // The start-up calculation has left a report, so the button, the menu entry and the tool
    // button that show it are enabled.
    QVERIFY(Find<QPushButton>("Button3")->isEnabled());
    QVERIFY(Find<QAction>("NOutReport")->isEnabled());
    QVERIFY(Find<QToolButton>("ToolButton5")->isEnabled());
    // A new project has no file yet, so there is nothing for a plain save to write to.
    QVERIFY(!Find<QAction>("NSave")->isEnabled());
    QVERIFY(!Find<QToolButton>("ToolButton3")->isEnabled());
    QVERIFY(Find<QPushButton>("Button_Calculate")->isEnabled());

    // The New values, not the design-time ones.
    QCOMPARE(Text("ED_H"), QStringLiteral("700,0"));
    QCOMPARE(Text("ED_B"), QStringLiteral("700,0"));
    auto* seriesK = Find<QComboBox>("CB_dvutavr_K");
    QVERIFY(seriesK->isVisible());
    QCOMPARE(seriesK->currentText(), QStringLiteral("40К6"));
    QVERIFY(!Find<QComboBox>("CB_dvutavr_B")->isVisible());
    QCOMPARE(Text("ED_bst"), QStringLiteral("370,0"));
    QCOMPARE(Text("ED_tst"), QStringLiteral("40,0"));
    QVERIFY(Find<QComboBox>("CB_steel_GOST")->isVisible());
    QVERIFY(!Find<QComboBox>("CB_steel_SP")->isVisible());
    QVERIFY(!Find<QGroupBox>("GroupBox_matrix")->isVisible());
    QVERIFY(!Text("Edit_Ab").isEmpty());
    // Filling the fields and calculating at start-up must not count as a change by the user.
    QVERIFY(!window_->session().document().modified);

    // The report window already holds the start-up run's report, ending in the verdict.
    auto* memo = window_->reportForm()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo->toPlainText().contains(QStringLiteral("ВЫВОД: прочность поперечного сечения")));
}

void FlowsTest::typingIntoNxInvalidatesAtTheFirstKeystroke() {
    auto* nx = Find<QLineEdit>("ED_Nx");
    // No Enter follows: the keystroke alone has to invalidate the result. The digit lands after
    // the existing "7700,0".
    QTest::keyClicks(nx, QStringLiteral("7"));
    QCOMPARE(nx->text(), QStringLiteral("7700,07"));
    QCOMPARE(Text("ED_kmax"), QStringLiteral("***"));
    QVERIFY(!Find<QPushButton>("Button3")->isEnabled());
    QVERIFY(!Find<QAction>("NOutReport")->isEnabled());
    QVERIFY(!Find<QToolButton>("ToolButton5")->isEnabled());
    // The session has to know of the change as well, since leaving the program asks about a
    // modified project.
    QVERIFY(window_->session().document().modified);
    // The result boxes keep the last values.
    QVERIFY(!Text("Edit_Ab").isEmpty());
}

void FlowsTest::choosingTheBSeriesShowsItsListAndPlates() {
    auto* series = Find<QComboBox>("ComboBox_type_dvutavr");
    // Home takes the first entry of the series list, whatever was chosen before.
    PickWithKeys(series, Qt::Key_Home);
    QCOMPARE(series->currentText(), QStringLiteral("Б (балочный нормальный)"));
    auto* seriesB = Find<QComboBox>("CB_dvutavr_B");
    QVERIFY(seriesB->isVisible());
    QVERIFY(!Find<QComboBox>("CB_dvutavr_K")->isVisible());
    // The list that appears already has a profile chosen, so the plate sizes below must be filled
    // in without a second pick.
    QCOMPARE(seriesB->currentText(), QStringLiteral("40Б1"));
    // Catalogue texts carry a trailing blank.
    QCOMPARE(Text("ED_bst"), QStringLiteral("199,0"));
    QCOMPARE(Text("ED_tst"), QStringLiteral("11,0"));
    QCOMPARE(Text("ED_hwst"), QStringLiteral("374,0"));
    QCOMPARE(Text("ED_sst"), QStringLiteral("7,0"));
    QCOMPARE(Text("ED_kmax"), QStringLiteral("***"));
}

void FlowsTest::enteringAGapWithEnterFixesTheRowSpacingAlongY() {
    auto* step = Find<QCheckBox>("CheckBox_step");
    // Clearing the box replaces the uniform step by the grids of single gaps.
    QTest::mouseClick(step, Qt::LeftButton);
    QVERIFY(!step->isChecked());
    QVERIFY(Find<QGroupBox>("GroupBox_matrix")->isVisible());

    // Four bars in the outer row: one editable gap, the others follow by symmetry.
    auto* columns = Find<QComboBox>("CB_n_col");
    PickWithKeys(columns, Qt::Key_Down);
    QCOMPARE(columns->currentText(), QStringLiteral("4"));
    auto* grid = Find<SpacingTable>("StringGrid_matrixY");
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Ряд 1-2"));
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("По оси Y"));
    // The gap can be edited but its caption in column 0 cannot.
    QVERIFY(grid->item(1, 1)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(grid->item(1, 0)->flags() & Qt::ItemIsEditable));

    QLineEdit* editor = TypeIntoCell(grid, 1, QStringLiteral("200"));
    QVERIFY(editor);
    // Return is one way to commit a gap; the test along Z commits by leaving the grid.
    QTest::keyClick(editor, Qt::Key_Return);

    // B 700 and a1 60 leave 580 mm between the corner bars: 200 + 180 + 200.
    const RowSpacing& spacing = window_->session().project().spacing;
    QVERIFY(spacing.customY);
    QCOMPARE(spacing.gapY[0], 200.0);
    QCOMPARE(spacing.gapY[1], 180.0);
    QCOMPARE(spacing.gapY[2], 200.0);
    // The committed value is written back in the program's format: the typed 200 becomes 200,0.
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("200,0"));
    QVERIFY(!grid->indexWidget(grid->model()->index(1, 1)));  // the editor is closed
    QCOMPARE(Text("ED_kmax"), QStringLiteral("***"));

    // Checking the box again hides the grids and returns to the uniform step.
    QTest::mouseClick(step, Qt::LeftButton);
    QVERIFY(!Find<QGroupBox>("GroupBox_matrix")->isVisible());
    // Hiding the grid is not enough: the project itself must return to the uniform step.
    QVERIFY(!window_->session().project().spacing.customY);
    // A grid hidden under the pointer gets a leave event; it must not read the grids again.
    SendLeave(grid);
    // The hidden grid still holds a gap of 200; reading it again would set the custom spacing once
    // more.
    QVERIFY(!window_->session().project().spacing.customY);
}

void FlowsTest::leavingTheGridCommitsTheEditedGapAlongZ() {
    QTest::mouseClick(Find<QCheckBox>("CheckBox_step"), Qt::LeftButton);
    auto* rows = Find<QComboBox>("CB_n_row");
    // Two steps down reach five rows, which have four gaps between them.
    PickWithKeys(rows, Qt::Key_Down, 2);
    QCOMPARE(rows->currentText(), QStringLiteral("5"));
    auto* grid = Find<SpacingTable>("StringGrid_matrixZ");
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("По оси Z"));
    QVERIFY(TypeIntoCell(grid, 1, QStringLiteral("150")));

    // No Return is sent, so the leave event alone has to commit the open editor.
    SendLeave(grid);

    // H 700 and a2 60 leave 580 mm: 150, then two middle gaps of 140, then 150.
    const RowSpacing& spacing = window_->session().project().spacing;
    // With 150 typed for the first gap and mirrored in the last, each middle gap is (580 - 2 *
    // 150) / 2 = 140.
    QVERIFY(spacing.customZ);
    QCOMPARE(spacing.gapZ[0], 150.0);
    QCOMPARE(spacing.gapZ[1], 140.0);
    QCOMPARE(spacing.gapZ[2], 140.0);
    QCOMPARE(spacing.gapZ[3], 150.0);
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("150,0"));
    QVERIFY(!grid->indexWidget(grid->model()->index(1, 1)));  // the editor is closed
}

void FlowsTest::overridingEbMakesEb1FollowAtOnce() {
    QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton);
    // The click returns while the dialog is open, so the main window's fields can be read beside
    // it.
    TMaterialParamForm* dialog = window_->materialForm();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Характеристики материалов"));
    auto* eb = dialog->findChild<QLineEdit*>(QStringLiteral("ED_Eb"));
    auto* eb1 = dialog->findChild<QLineEdit*>(QStringLiteral("ED_Eb1"));
    auto* checkEb = dialog->findChild<QCheckBox*>(QStringLiteral("CH_Eb"));
    // Until its box is ticked the value is the computed one and is locked against typing.
    QVERIFY(!eb->isEnabled());
    // B30 at 40-75 % humidity under long-term loads: 32500 / (1 + 2,3).
    QCOMPARE(eb1->text(), QStringLiteral("9848,5"));
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("ED_Rb"))->text(),
             QStringLiteral("15,2"));

    QTest::mouseClick(checkEb, Qt::LeftButton);
    QVERIFY(eb->isEnabled());
    // Ticking the box already invalidates the result, before any new value has been typed.
    QCOMPARE(Text("ED_kmax"), QStringLiteral("***"));
    QTest::keyClick(eb, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(eb, QStringLiteral("30000"));
    QCOMPARE(eb->text(), QStringLiteral("30000"));
    // The same divisor applied to the typed value: 30000 / 3.3 = 9090.9. It has to appear while
    // typing, with no Enter and no calculation.
    QCOMPARE(eb1->text(), QStringLiteral("9090,9"));

    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // The override belongs to the session and must remain after the dialog has closed.
    QVERIFY(window_->session().overrides().IsSet(Override::Eb));
}

void FlowsTest::calculateShowsKmaxAndTheReport() {
    auto* nx = Find<QLineEdit>("ED_Nx");
    // Selecting the text first lets the typing replace the old force instead of adding to it.
    nx->selectAll();
    QTest::keyClicks(nx, QStringLiteral("5000"));
    QCOMPARE(Text("ED_kmax"), QStringLiteral("***"));

    QTest::mouseClick(Find<QPushButton>("Button_Calculate"), Qt::LeftButton);
    QVERIFY2(kKmaxPattern.match(Text("ED_kmax")).hasMatch(), qPrintable(Text("ED_kmax")));
    auto* report = Find<QPushButton>("Button3");
    QVERIFY(report->isEnabled());

    QTest::mouseClick(report, Qt::LeftButton);
    QVERIFY(window_->reportForm()->isVisible());
    auto* memo = window_->reportForm()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    const ReportText& report_text = window_->session().report();
    // The memo must show one line for each entry of the session's report; a lost entry or a break
    // inside one would change the count.
    QCOMPARE(lines.size(), static_cast<qsizetype>(report_text.size()));
    // The report writes the force with three decimals, whatever way it was typed.
    QVERIFY(lines.contains(QStringLiteral("Действующая продольная сила: Nx   = 5000,000 кН;")));
    QVERIFY(lines.last().startsWith(QStringLiteral("ВЫВОД: прочность поперечного сечения")));
}

// The picture's context menu: the picture to the clipboard, and to a PNG or SVG file of the
// name the dialog gives.
void FlowsTest::thePictureMenuCopiesAndSavesThePicture() {
    auto* copy = Find<QAction>("CopyPicture");
    auto* save = Find<QAction>("SavePicture");
    QCOMPARE(copy->text(), QStringLiteral("Копировать рисунок"));
    QCOMPARE(save->text(), QStringLiteral("Сохранить рисунок..."));
    // The action has to be attached to the picture itself, which is where its context menu comes
    // from.
    QVERIFY(copy->associatedObjects().contains(Find<QLabel>("Image1")));

    copy->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(458, 417));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("сечение.png"));
    // The three saves below use the same action and differ in the extension of the queued name, so
    // the extension has to choose the format.
    prompts_->files.push_back(path.toStdString());
    save->trigger();
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(458, 417));
    // QImage compares images of one pixel format; the clipboard and the PNG reader may deliver
    // different ones, so both are converted first.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             copied.convertToFormat(QImage::Format_RGB32));

    // The same drawing as vector graphics: real text, the picture's size.
    const QString svgPath = QDir(folder.path()).filePath(QStringLiteral("сечение.svg"));
    prompts_->files.push_back(svgPath.toStdString());
    save->trigger();
    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray svgText = svg.readAll();
    QVERIFY(svgText.contains("<svg"));
    // The view box repeats the size of the copied image, so both pictures share one coordinate
    // system.
    QVERIFY(svgText.contains("viewBox=\"0 0 458 417\""));
    QVERIFY(svgText.contains(">370<"));  // the flange width of the top chain

    // The section for a drawing program: the same section, its layers named in the file's code
    // page.
    const QString dxfPath = QDir(folder.path()).filePath(QStringLiteral("сечение.DXF"));
    // The extension is in capitals on purpose: it must be recognised in either case.
    prompts_->files.push_back(dxfPath.toStdString());
    save->trigger();
    QFile dxf(dxfPath);
    QVERIFY(dxf.open(QIODevice::ReadOnly));
    const QByteArray dxfText = dxf.readAll();
    QVERIFY(dxfText.contains("AC1015"));
    // A DXF value stands on a line of its own, so the line breaks keep 370 from matching inside a
    // longer number.
    QVERIFY(dxfText.contains("\n370\n"));  // the flange's dimension
    // The layer name is converted before the search, because its UTF-8 bytes would not occur in a
    // file written in the other code page.
    QVERIFY(dxfText.contains(QByteArray::fromStdString(Utf8ToCp1251("ДВУТАВР"))));
    QVERIFY(prompts_->errors.empty());
}

void FlowsTest::pdfButtonWritesTheReportDocument() {
    // No calculation is needed first: the report of the start-up run can already be exported.
    QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);
    auto* form = window_->reportForm();
    auto* pdf = form->findChild<QPushButton*>(QStringLiteral("ButtonPdf"));
    QVERIFY(pdf && pdf->isEnabled());
    QVERIFY(form->findChild<QPushButton*>(QStringLiteral("ButtonPrint"))->isEnabled());

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("отчёт.pdf"));
    prompts_->files.push_back(path.toStdString());
    QTest::mouseClick(pdf, Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF begins with these five characters, so this tells a real document from an empty or
    // foreign file.
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(prompts_->errors.empty());

    // The same document for a word processor.
    auto* odt = form->findChild<QPushButton*>(QStringLiteral("ButtonOdt"));
    QVERIFY(odt && odt->isEnabled());
    QCOMPARE(odt->text(), QStringLiteral("Экспорт в ODT..."));
    const QString odtPath = QDir(folder.path()).filePath(QStringLiteral("отчёт.odt"));
    prompts_->files.push_back(odtPath.toStdString());
    QTest::mouseClick(odt, Qt::LeftButton);
    QFile odtFile(odtPath);
    QVERIFY(odtFile.open(QIODevice::ReadOnly));
    // An ODT document is a ZIP archive, and those begin with PK.
    QVERIFY(odtFile.read(2) == "PK");
    QVERIFY(prompts_->errors.empty());
}

// «Основная надпись…» puts its fields into the project and remembers the organisation and
// surnames for new projects; with the frame ticked the PDF's first sheet carries them.
void FlowsTest::titleBlockDialogFillsTheFramedDocument() {
    QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);
    auto* form = window_->reportForm();
    auto* button = form->findChild<QPushButton*>(QStringLiteral("ButtonTitleBlock"));
    auto* frame = form->findChild<QCheckBox*>(QStringLiteral("CheckFrame"));
    QVERIFY(button && frame);
    QCOMPARE(button->text(), QStringLiteral("Основная надпись…"));
    // The dialog is modal and the click below does not return until it closes. The work on it is
    // therefore scheduled first and runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Основная надпись"));
        dialog->findChild<QLineEdit*>(QStringLiteral("ED_code"))->setText(QStringLiteral("КЖ-1"));
        dialog->findChild<QLineEdit*>(QStringLiteral("ED_organisation"))
            ->setText(QStringLiteral("ООО «Проект»"));
        dialog->findChild<QLineEdit*>(QStringLiteral("ED_surname1"))
            ->setText(QStringLiteral("Иванов"));
        // Ends the dialog's loop, after which the click returns and the project can be checked.
        dialog->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    const TitleBlock& fields = window_->session().project().titleBlock;
    QCOMPARE(fields.code, std::string("КЖ-1"));
    QCOMPARE(fields.signatures[0].surname, std::string("Иванов"));
    QVERIFY(window_->session().document().modified);
    // The defaults are kept apart from the project, so they are read back on their own.
    QCOMPARE(TitleBlockDefaults().organisation, std::string("ООО «Проект»"));
    QVERIFY(TitleBlockDefaults().code.empty());  // only the organisation and the surnames

    frame->setChecked(true);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("в рамке.pdf"));
    prompts_->files.push_back(path.toStdString());
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ButtonPdf")), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(prompts_->errors.empty());
    // The remembered defaults outlive this window; emptying them keeps the names out of the new
    // projects of later tests.
    RememberTitleBlockDefaults(TitleBlock{});
}

void FlowsTest::saveAsThenOpenRestoresTheProject() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Колонна К1.Vertan"));
    prompts_->files.push_back(path.toStdString());
    QTest::mouseClick(Find<QToolButton>("ToolButton4"), Qt::LeftButton);  // Сохранить как
    QVERIFY(QFileInfo::exists(path));
    const QString savedTitle =
        QStringLiteral("Вертан v2.1 - [") + QDir::toNativeSeparators(path) + QLatin1Char(']');
    QCOMPARE(window_->windowTitle(), savedTitle);
    // The project now has a file, so the plain save commands that were disabled at start-up become
    // available.
    QVERIFY(Find<QAction>("NSave")->isEnabled());
    QVERIFY(Find<QToolButton>("ToolButton3")->isEnabled());

    auto* height = Find<QLineEdit>("ED_H");
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("800"));
    // The height is committed with Enter; the field keeps the text as typed, 800 without a
    // decimal.
    QTest::keyClick(height, Qt::Key_Return);
    QCOMPARE(Text("ED_H"), QStringLiteral("800"));
    // The asterisk after the title marks the unsaved change.
    QCOMPARE(window_->windowTitle(), savedTitle + QLatin1Char('*'));

    // Modified: Open asks once; "No" discards the change, then the file is read back.
    prompts_->saveAnswers.push_back(SaveAnswer::No);
    // Two answers are queued for one click: the save question comes first, then the file name.
    prompts_->files.push_back(path.toStdString());
    QTest::mouseClick(Find<QToolButton>("ToolButton2"), Qt::LeftButton);  // Открыть
    QCOMPARE(prompts_->saveQuestions, 1);
    // The file holds the height from before the change, and a value read from it is shown with one
    // decimal.
    QCOMPARE(Text("ED_H"), QStringLiteral("700,0"));
    QCOMPARE(window_->windowTitle(), savedTitle);
    QVERIFY(!window_->session().document().modified);

    // New keeps the file name but disables Save and shows the New title.
    QTest::mouseClick(Find<QToolButton>("ToolButton1"), Qt::LeftButton);
    QCOMPARE(window_->windowTitle(), kNewTitle);
    QVERIFY(!Find<QAction>("NSave")->isEnabled());
    // The reopened project is unmodified, so New must not ask and the count stays at 1.
    QCOMPARE(prompts_->saveQuestions, 1);
}

// A modified project: «Отмена» keeps the program running, «Нет» lets it end.
void FlowsTest::exitAsksAboutAModifiedProject() {
    QTest::keyClicks(Find<QLineEdit>("ED_Nx"), QStringLiteral("1"));
    // Queued before the command, which asks its question while it runs.
    prompts_->saveAnswers.push_back(SaveAnswer::Cancel);
    Find<QAction>("N3")->trigger();
    QVERIFY(window_->isVisible());
    QCOMPARE(prompts_->saveQuestions, 1);

    prompts_->saveAnswers.push_back(SaveAnswer::No);
    // The cancelled attempt left the project modified, so the second one has to ask again; the
    // count of 2 below shows one question for each attempt.
    Find<QAction>("N3")->trigger();
    QVERIFY(!window_->isVisible());
    QCOMPARE(prompts_->saveQuestions, 2);
}

// After an input change the last results stay readable but greyed, and the open report says
// that it is out of date, until the next calculation.
void FlowsTest::staleResultsAreGreyedAndTheReportSaysSo() {
    QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);
    auto* line = window_->reportForm()->findChild<QLabel*>(QStringLiteral("Label_Stale"));
    auto* memo = window_->reportForm()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    auto* depth = Find<QLineEdit>("Edit_Hcompress");
    const QString shown = depth->text();
    // The place of the text without the message line, to check later that the line gives its room
    // back.
    const QRect textPlace = memo->viewport()->geometry();
    QVERIFY(depth->isEnabled());
    QVERIFY(line->isHidden());

    QTest::keyClicks(Find<QLineEdit>("ED_Nx"), QStringLiteral("1"));
    // Disabling the field greys it, and the value it shows has to stay the same.
    QVERIFY(!depth->isEnabled());
    QCOMPARE(depth->text(), shown);
    QCOMPARE(depth->toolTip(), QStringLiteral("Результат прежнего расчёта"));
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(),
             QStringLiteral("Исходные данные изменены после расчёта — нажмите «Рассчитать»"));
    // The message must push the report text down and not cover its first lines.
    QVERIFY(memo->viewport()->geometry().top() > line->geometry().bottom());

    // The report window stays open throughout, so the calculation has to refresh it in place.
    QTest::mouseClick(Find<QPushButton>("Button_Calculate"), Qt::LeftButton);
    QVERIFY(depth->isEnabled());
    QVERIFY(depth->toolTip().isEmpty());
    QVERIFY(line->isHidden());
    // With the message hidden the text returns to exactly where it was.
    QCOMPARE(memo->viewport()->geometry(), textPlace);
}

// «Принять» with a value that cannot be read: the message, the dialog stays open with the
// value selected.
void FlowsTest::acceptWithAnUnreadableValueKeepsTheDialogOpen() {
    QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton);
    TMaterialParamForm* dialog = window_->materialForm();
    auto* rb = dialog->findChild<QLineEdit*>(QStringLiteral("ED_Rb"));
    // Ticking the box unlocks the field, which cannot be typed into before that.
    QTest::mouseClick(dialog->findChild<QCheckBox*>(QStringLiteral("CH_Rb")), Qt::LeftButton);
    QTest::keyClick(rb, Qt::Key_A, Qt::ControlModifier);
    // The text begins with a readable number on purpose: it has to be refused as a whole and not
    // taken as 18.
    QTest::keyClicks(rb, QStringLiteral("18 MPa"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(prompts_->errors.size(), std::size_t{1});
    prompts_->errors.clear();
    QVERIFY(dialog->isVisible());
    // With the rejected text selected, the next keystroke replaces it.
    QCOMPARE(rb->selectedText(), QStringLiteral("18 MPa"));
    QCOMPARE(Text("ED_kmax"), QStringLiteral("***"));
}

}  // namespace vertan::ui::test
