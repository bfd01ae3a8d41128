#include "cases_window_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/case_import_dialog.h"
#include "ui/case_table_model.h"
#include "ui/cases_form.h"
#include "ui/vertan_form.h"
#include "ui_test_support.h"

namespace vertan::ui::test {
namespace {

QString Cell(TCasesForm* form, int row, int column) {
    return form->model()->index(row, column).data().toString();
}

}  // namespace

void CasesWindowTest::pasteEditGoverningCaseAndCopyToTheMainWindow() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    QTRY_VERIFY(window.startedUp());
    auto* governing = window.findChild<QLabel*>(QStringLiteral("Label_governing"));
    QVERIFY(governing);
    QVERIFY(governing->text().isEmpty());

    window.findChild<QPushButton*>(QStringLiteral("Button_Cases"))->click();
    TCasesForm* form = window.casesForm();
    QVERIFY(form->isVisible());

    // Cells from a spreadsheet with a header row, pasted at the first cell of an empty table.
    QApplication::clipboard()->setText(
        QStringLiteral("Название\tN\tMy\tMz\nС1\t2000\t100\t50\nС2\t7700\t490,5\t196,2\n"));
    form->Paste();
    QCOMPARE(form->model()->rowCount(), 2);
    QCOMPARE(Cell(form, 1, 1), QStringLiteral("С2"));
    QTRY_VERIFY(window.session().caseChecks().complete);
    QCOMPARE(Cell(form, 1, kCaseNumberColumn), QStringLiteral("► 2"));
    QCOMPARE(Cell(form, 1, kCaseVerdictColumn), QStringLiteral("НЕ обеспечена"));
    // The deformation model's columns: the same row governs by the model, which ensures it.
    QCOMPARE(form->model()
                 ->headerData(kCaseDeformationColumn, Qt::Horizontal, Qt::DisplayRole)
                 .toString(),
             QStringLiteral("k (НДМ)"));
    QCOMPARE(Cell(form, 1, kCaseDeformationColumn), QStringLiteral("► 0,450"));
    QCOMPARE(Cell(form, 1, kCaseDeformationVerdictColumn), QStringLiteral("обеспечена"));
    QVERIFY(!Cell(form, 0, kCaseDeformationColumn).startsWith(QStringLiteral("►")));
    // Beside the main window's own verdict, the verdict over all the cases, which is the
    // governing case's; the tip names that case.
    QCOMPARE(governing->text(), QStringLiteral("По сочетаниям: НЕ обеспечена"));
    QVERIFY(governing->toolTip().startsWith(QStringLiteral(
        "ВЫВОД ПО ВСЕМ СОЧЕТАНИЯМ НАГРУЗОК: прочность поперечного сечения колонны НЕ "
        "обеспечена.")));
    QVERIFY(governing->toolTip().contains(QStringLiteral("№ 2 «С2»")));

    // An edit through the table makes the first row the governing one.
    form->model()->setData(form->model()->index(1, 2), QStringLiteral("100"), Qt::EditRole);
    QTRY_VERIFY(window.session().caseChecks().complete);
    QCOMPARE(window.session().caseChecks().governing, std::optional<std::size_t>(0));
    QVERIFY(governing->toolTip().contains(QStringLiteral("№ 1 «С1»")));
    QCOMPARE(governing->text(), QStringLiteral("По сочетаниям: обеспечена"));
    form->findChild<QPushButton*>(QStringLiteral("CaseUndo"))->click();
    QCOMPARE(Cell(form, 1, 2), QStringLiteral("7700"));

    // A double click on the row's number puts its loads into the main window. QTest sends a
    // widget only the double-click event; the press and release that come before it on a real
    // display are sent first.
    const QModelIndex number = form->model()->index(1, kCaseNumberColumn);
    const QPoint centre = form->table()->visualRect(number).center();
    QTest::mouseClick(form->table()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(form->table()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(form->table()->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("ED_Nx"))->text(), QStringLiteral("7700"));
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("ED_My"))->text(),
             QStringLiteral("490,5"));
    QVERIFY(prompts.errors.empty());
}

void CasesWindowTest::importPreviewReadsTheChosenColumns() {
    // N, then the name, then a column the table does not use, then My and Mz; one bad row.
    CaseImportDialog dialog("N;Имя;x;My;Mz\r\n2000;\"А; Б\";0;100;50\r\nплохо;В;0;1;1\r\n", 0,
                            nullptr);
    dialog.ChooseColumn(CaseColumn::Nx, 0);
    dialog.ChooseColumn(CaseColumn::Name, 1);
    dialog.ChooseColumn(CaseColumn::My, 3);
    dialog.ChooseColumn(CaseColumn::Mz, 4);
    dialog.ChooseColumn(CaseColumn::Duration, -1);
    QCOMPARE(dialog.import().rows.size(), std::size_t(1));
    QCOMPARE(dialog.import().rows[0].name, std::string("А; Б"));
    QCOMPARE(dialog.import().rows[0].My, std::string("100"));
    QCOMPARE(dialog.import().problems.size(), std::size_t(1));
    QVERIFY(dialog.import().problems[0].rfind("строка 3", 0) == 0);
}

// A click on a heading sorts the rows shown by that column, numbers by value; the filter shows
// only the cases not ensured. The table itself keeps its order, and the commands act on the
// rows the user sees.
void CasesWindowTest::sortingAndTheFilterActOnTheRowsShown() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    QTRY_VERIFY(window.startedUp());
    TCasesForm* form = window.casesForm();
    QApplication::clipboard()->setText(
        QStringLiteral("Б\t11000\t490,5\t196,2\nВ\t2000\t10\t10\nА\t12000,5\t490,5\t196,2\n"));
    form->Paste();
    QTRY_VERIFY(window.session().caseChecks().complete);

    const int nColumn = 1 + static_cast<int>(CaseColumn::Nx);
    form->table()->horizontalHeader()->setSortIndicator(nColumn, Qt::AscendingOrder);
    QCOMPARE(Cell(form, 0, 1), QStringLiteral("В"));  // 2000 < 11000 < 12000,5, not as texts
    QCOMPARE(Cell(form, 1, 1), QStringLiteral("Б"));
    QCOMPARE(Cell(form, 2, 1), QStringLiteral("А"));
    form->table()->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    QCOMPARE(Cell(form, 0, 1), QStringLiteral("А"));
    QCOMPARE(window.session().cases().rows[0].name, std::string("Б"));  // the table's order

    // An edit of a sorted row changes that row.
    form->model()->setData(form->model()->index(0, 3), QStringLiteral("400"), Qt::EditRole);
    QCOMPARE(window.session().cases().rows[2].My, std::string("400"));

    form->onlyNotEnsured()->setChecked(true);
    QTRY_VERIFY(window.session().caseChecks().complete);
    QCOMPARE(form->model()->rowCount(), 2);  // В (2000 kN) is ensured
    for (int row = 0; row < 2; ++row)
        QCOMPARE(Cell(form, row, kCaseVerdictColumn), QStringLiteral("НЕ обеспечена"));
    form->table()->setCurrentIndex(form->model()->index(1, 1));  // Б
    form->ToMainWindow(form->model()->mapToSource(form->table()->currentIndex()).row());
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("ED_Nx"))->text(),
             QStringLiteral("11000"));
    form->onlyNotEnsured()->setChecked(false);
    QCOMPARE(form->model()->rowCount(), 3);
}

// «Импорт...» opens in the folder of the last file dialog, and the folder it was left in is the
// next dialog's.
void CasesWindowTest::importStartsInTheLastFolderUsed() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    QTemporaryDir first, second;
    QFile chosen(second.filePath(QStringLiteral("нагрузки.csv")));
    QVERIFY(chosen.open(QIODevice::WriteOnly));
    chosen.write("А;1000;10;10\r\n");
    chosen.close();
    const_cast<Session&>(window.session()).SetLastFolder(first.path().toStdString());

    QStringList shownFolders;
    auto pick = [&](const QString& file) {
        QTimer::singleShot(0, [&shownFolders, file] {
            for (int wait = 0; wait < 100 && !QApplication::activeModalWidget(); ++wait)
                QTest::qWait(10);
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shownFolders << dialog->directory().absolutePath();
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept();  // public there
            }
        });
    };
    pick(chosen.fileName());
    QTimer::singleShot(50, [] {  // the preview of the chosen file
        if (auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            preview->reject();
    });
    window.casesForm()->Import();
    pick(QString());
    window.casesForm()->Import();
    QCOMPARE(shownFolders, (QStringList{first.path(), second.path()}));
}

void CasesWindowTest::importPreviewShowsTheRowsConvertedAndStopsOnAContradiction() {
    // Three elements in tonnes (the preset's units: the header names none), one taken.
    const std::string forces =
        "Элемент\tСечение\tРСН\tN\tMk\tMy\tQz\tMz\tQy\n"
        "12\t1\t5\t-91,775\t0\t5\t1\t2\t0\n13\t1\t5\t-50\t0\t1\t0\t1\t0\n";
    CaseImportDialog dialog(forces, 0, nullptr, CaseSigns::CompressionNegative);
    dialog.ChoosePreset(2);
    dialog.ChooseElements(QStringLiteral("12"));
    QCOMPARE(dialog.import().rows.size(), std::size_t(1));
    QCOMPARE(dialog.import().rows[0].name, std::string("эл. 12, сеч. 1, РСН 5"));
    QCOMPARE(dialog.import().rows[0].Nx, std::string("-900,00530375"));
    auto* preview = dialog.findChild<QTableWidget*>(QStringLiteral("ImportPreview"));
    QVERIFY(preview);
    QCOMPARE(preview->rowCount(), 2);
    QCOMPARE(preview->item(0, 3)->text(), QStringLiteral("-900,00530375"));
    QCOMPARE(preview->item(1, 10)->text(), QStringLiteral("элемент «13» не выбран"));
    const QString summary = dialog.findChild<QLabel*>(QStringLiteral("ImportSummary"))->text();
    QVERIFY2(summary.contains(QStringLiteral("силы — т, моменты — т·м (по шаблону)")),
             qPrintable(summary));

    // The header names kN; choosing tonnes contradicts it and nothing can be imported.
    CaseImportDialog named("Название;N, кН;My;Mz\nа;1;2;3\n", 0, nullptr);
    named.ChooseUnits(CaseUnits{ForceUnit::Tonne, MomentUnit::TonneMetre});
    QVERIFY(named.import().rows.empty());
    auto* stop = named.findChild<QLabel*>(QStringLiteral("ImportStop"));
    QVERIFY(stop->text().contains(QStringLiteral("силы в «кН», а выбраны «т»")));
    auto* buttons = named.findChild<QDialogButtonBox*>();
    QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
    named.ChooseUnits(std::nullopt);
    QCOMPARE(named.import().rows.size(), std::size_t(1));
    QVERIFY(buttons->button(QDialogButtonBox::Ok)->isEnabled());
}

}  // namespace vertan::ui::test
