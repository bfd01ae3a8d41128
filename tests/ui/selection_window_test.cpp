/*
 * Runs real searches from a started main window and checks what reaches the selection form's table
 * and the session. Start() returns while the search is still going; a signal spy then runs the
 * event loop until `finished` arrives, and only after that are the result and the table read.
 * ApplyRow() carries a found candidate back into the main window's input. The prompts are declared
 * before the window that holds a pointer to them, so they outlive it.
 */
#include "selection_window_test.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "ui/case_table_model.h"
#include "ui/cases_form.h"
#include "ui/selection_form.h"
#include "ui/vertan_form.h"
#include "ui_test_support.h"

namespace vertan::ui::test {

// Follows an answer through its whole life: found, listed, applied to the input, and dropped when
// a new project begins.
void SelectionWindowTest::searchListsPassingCandidatesAndApplyPicksTheFirst() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    // Start-up goes on after show() returns, so this polls the event loop until the window reports
    // it is done. Typing earlier would reach a window that is not ready.
    QTRY_VERIFY(window.startedUp());
    TypeAndEnter(window, "ED_Nx", QStringLiteral("4000"));

    auto* button = window.findChild<QPushButton*>(QStringLiteral("Button_Selection"));
    QVERIFY(button);
    button->click();
    TSelectionForm* form = window.selectionForm();
    QVERIFY(form->isVisible());
    // The spy has to exist before Start(), or a search that ends quickly could emit the signal
    // unseen.
    QSignalSpy finished(form, &TSelectionForm::finished);
    form->Start();
    QVERIFY(form->searching());
    // The wait keeps events flowing, which the form needs to deliver its answer, and gives up
    // after 60000 ms, that is 60 s.
    QVERIFY(finished.wait(60000));
    QVERIFY(!form->searching());
    QVERIFY(!form->result().passing.empty());
    auto* table = form->findChild<QTableWidget*>();
    QCOMPARE(table->rowCount(), static_cast<int>(form->result().passing.size()));
    // A copy, so the expected values do not depend on what ApplyRow() does to the form's result.
    const Candidate first = form->result().passing.front().candidate;
    QCOMPARE(table->item(0, 0)->text(), QString::fromStdString(first.profile));
    // The search stops once the lightest passing ones are certain: it is complete.
    auto* progress = form->findChild<QProgressBar*>();
    QCOMPARE(progress->value(), progress->maximum());

    // Row 0 is the front of `passing`. Applying it moves the list of that candidate's own series
    // to its profile, and Kmax then reads "***" instead of a number.
    form->ApplyRow(0);
    const Session& s = window.session();
    QCOMPARE(s.input().series[first.series].position, first.profilePosition);
    QCOMPARE(s.results().kmaxText, std::string("***"));
    QVERIFY(prompts.errors.empty());

    // Another project takes the answer found for this one with it: nothing left to apply.
    prompts.AnswerSaveQuestion(false);
    // The refusal to save is scripted before the command is triggered, because the question comes
    // up while the command runs.
    window.findChild<QAction*>(QStringLiteral("NNew"))->trigger();
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(form->result().passing.empty());
    QVERIFY(!form->findChild<QPushButton*>(QStringLiteral("SelectionApply"))->isEnabled());
    // The position after the reset is the baseline: applying a row of the now empty table has to
    // leave it as it is.
    const int profileAfterNew = s.input().series[kSeriesK].position;
    form->ApplyRow(0);
    QCOMPARE(s.input().series[kSeriesK].position, profileAfterNew);
}

void SelectionWindowTest::cancelLeavesTheMainWindowUntouched() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    QTRY_VERIFY(window.startedUp());
    const std::string kmax = window.session().results().kmaxText;
    const int profile = window.session().input().series[kSeriesK].position;

    TSelectionForm* form = window.selectionForm();
    // The boxes are picked by their order among the form's children, so adding a check box ahead
    // of them would change what this test switches on.
    form->findChildren<QCheckBox*>().at(0)->setChecked(true);  // all six series
    form->findChildren<QCheckBox*>().at(1)->setChecked(true);  // and the diameters
    QSignalSpy finished(form, &TSelectionForm::finished);
    form->Start();
    // Cancelling still ends in `finished`. The spy's wait() counts only signals emitted after it
    // begins, so the signal has to come through the event loop, not from inside Cancel().
    form->Cancel();
    QVERIFY(finished.wait(60000));
    QVERIFY(form->result().cancelled);
    QCOMPARE(window.session().results().kmaxText, kmax);
    QCOMPARE(window.session().input().series[kSeriesK].position, profile);
    QVERIFY(prompts.errors.empty());
}

// «Проверять по всем сочетаниям таблицы нагрузок»: unavailable while the table is empty; with
// rows, checked, the search carries every case and names the governing one, unchecked it
// carries the main window's loads.
void SelectionWindowTest::checkingByTheCaseTableFollowsTheTable() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    QTRY_VERIFY(window.startedUp());
    TypeAndEnter(window, "ED_Nx", QStringLiteral("4000"));
    auto* selectionButton = window.findChild<QPushButton*>(QStringLiteral("Button_Selection"));
    selectionButton->click();
    TSelectionForm* form = window.selectionForm();
    // The box is looked up by the start of its caption; if the wording changes, the pointer stays
    // null and the check below stops the test.
    QCheckBox* byCases = nullptr;
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (box->text().startsWith(QStringLiteral("Проверять по всем сочетаниям"))) byCases = box;
    QVERIFY(byCases);
    // With no rows the box is disabled but keeps its tick, so the table takes effect as soon as it
    // has rows.
    QVERIFY(byCases->isChecked());
    QVERIFY(!byCases->isEnabled());
    form->hide();

    window.findChild<QPushButton*>(QStringLiteral("Button_Cases"))->click();
    // Three tab-separated lines become two rows: the heading line is not counted as a load case.
    QApplication::clipboard()->setText(
        QStringLiteral("Название\tN\tMy\tMz\nС1\t2000\t100\t50\nС2\t3000\t150\t60\n"));
    window.casesForm()->Paste();
    QCOMPARE(window.casesForm()->model()->rowCount(), 2);

    // Clicking the button again shows the same form, which must by now have noticed the filled
    // table.
    selectionButton->click();
    QVERIFY(form->isVisible());
    QVERIFY(byCases->isEnabled());
    auto* table = form->findChild<QTableWidget*>();
    QSignalSpy finished(form, &TSelectionForm::finished);
    form->Start();
    QVERIFY(!byCases->isEnabled());  // not while a search runs
    QVERIFY(finished.wait(60000));
    QVERIFY(byCases->isEnabled());
    QVERIFY(!form->result().passing.empty());
    // Column 7, the eighth, says which loads governed: a text starting with "№" for a table case,
    // a fixed phrase for the main window's loads.
    QVERIFY(table->item(0, 7)->text().startsWith(QStringLiteral("№")));

    byCases->setChecked(false);
    form->Start();
    // The spy is reused: wait() needs a new emission, so the one from the first search cannot
    // satisfy it.
    QVERIFY(finished.wait(60000));
    QVERIFY(!form->result().passing.empty());
    QCOMPARE(table->item(0, 7)->text(), QStringLiteral("нагрузки главного окна"));
    QVERIFY(prompts.errors.empty());
}

void SelectionWindowTest::whenNothingPassesTheNearestIsShownAndCanBeApplied() {
    ScriptedPrompts prompts;
    TVertanForm window(&prompts, ',');
    window.show();
    QTRY_VERIFY(window.startedUp());
    // Ten times the force of the first test, so that no candidate passes.
    TypeAndEnter(window, "ED_Nx", QStringLiteral("40000"));
    TSelectionForm* form = window.selectionForm();
    QSignalSpy finished(form, &TSelectionForm::finished);
    form->Start();
    QVERIFY(finished.wait(60000));
    QVERIFY(form->result().passing.empty());
    // `nearest` is optional. A failed QVERIFY leaves the function, so the dereference below is
    // reached only when there is a value.
    QVERIFY(form->result().nearest);
    const Candidate nearest = form->result().nearest->candidate;
    auto* table = form->findChild<QTableWidget*>();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QString::fromStdString(nearest.profile));
    QVERIFY(form->findChild<QPushButton*>(QStringLiteral("SelectionApply"))->isEnabled());
    form->ApplyRow(0);
    QCOMPARE(window.session().input().series[nearest.series].position, nearest.profilePosition);
    QVERIFY(prompts.errors.empty());
}

}  // namespace vertan::ui::test
