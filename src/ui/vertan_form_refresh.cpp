// Shows the session's state in the main window's widgets. Texts are written only where they
// differ (so the cursor of the box being typed into stays put) and list items are rebuilt only
// when they changed; every write happens with the widget's signals blocked.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "session/case_summary.h"
#include "ui/box_looks.h"
#include "ui/recent_settings.h"
#include "ui/spacing_table.h"
#include "ui/vertan_form.h"

namespace vertan::ui {
namespace {

void ShowText(QLineEdit* box, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (box->text() == shown) return;
    const QSignalBlocker blocker(box);
    box->setText(shown);
    if (box->isReadOnly()) box->setCursorPosition(0);
}

void ShowItems(QComboBox* list, const std::vector<std::string>& items) {
    bool same = list->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->itemText(i) == QString::fromStdString(items[i]);
    if (same) return;
    QStringList texts;
    for (const std::string& item : items) texts << QString::fromStdString(item);
    list->clear();
    list->addItems(texts);
}

void ShowChoice(QButtonGroup* group, int position) {
    if (QAbstractButton* button = group->button(position)) {
        if (!button->isChecked()) button->setChecked(true);
        return;
    }
    // No valid position: no item is checked.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(false);
    group->setExclusive(true);
}

}  // namespace

void TVertanForm::Refresh() {
    // The path in the title as the system writes paths (backslashes on Windows).
    setWindowTitle(
        QDir::toNativeSeparators(QString::fromStdString(session_.document().shownTitle())));
    RefreshTexts();
    RefreshLists();
    RefreshChoices();
    RefreshResults();
    RefreshCommands();
    RefreshCases();
    RefreshRecentProjects();
    picture_->setPixmap(QPixmap::fromImage(canvas_.image()));
}

void TVertanForm::RefreshTexts() {
    for (int i = 0; i < kTextBoxCount; ++i) ShowText(texts_[i], session_.text(TextBox(i)));
    const ColumnInput& input = session_.input();
    texts_[int(TextBox::ED_bst)]->setEnabled(input.ED_bst_enabled);
    texts_[int(TextBox::ED_tst)]->setEnabled(input.ED_tst_enabled);
    texts_[int(TextBox::ED_hwst)]->setEnabled(input.ED_hwst_enabled);
    texts_[int(TextBox::ED_sst)]->setEnabled(input.ED_sst_enabled);
}

void TVertanForm::RefreshLists() {
    for (int i = 0; i < kListBoxCount; ++i) {
        QComboBox* list = lists_[i];
        const QSignalBlocker blocker(list);
        ShowItems(list, session_.listItems(ListBox(i)));
        const int position = session_.listPosition(ListBox(i));
        if (list->currentIndex() != position) list->setCurrentIndex(position);
    }
    const ColumnInput& input = session_.input();
    const int firstSeries = int(ListBox::CB_dvutavr_B);
    for (int series = 0; series < kSeriesCount; ++series) {
        lists_[firstSeries + series]->setVisible(input.series[series].visible);
        lists_[firstSeries + series]->setEnabled(input.series[series].enabled);
    }
    lists_[int(ListBox::ComboBox_type_dvutavr)]->setEnabled(input.ComboBox_type_dvutavr_enabled);
    lists_[int(ListBox::CB_steel_GOST)]->setVisible(input.CB_steel_GOST_visible);
    lists_[int(ListBox::CB_steel_SP)]->setVisible(input.CB_steel_SP_visible);
}

void TVertanForm::RefreshChoices() {
    const ColumnInput& input = session_.input();
    const int positions[] = {input.RG_type_dvutavr, input.RG_armatura, input.RG_time_nagruzki};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(radios_[i]);
        ShowChoice(radios_[i], positions[i]);
    }
    const bool checked[] = {input.CheckBox_ext, input.CheckBox_step};
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker blocker(checks_[i]);
        checks_[i]->setChecked(checked[i]);
    }
    for (int i = 0; i < 2; ++i) {
        const GridState& grid = session_.grid(GridAxis(i));
        grids_[i]->ShowState(grid);
        notes_[i]->setText(QString::fromStdString(grid.note));
    }
    matrixGroup_->setVisible(session_.matrixVisible());
}

// Results of an earlier state of the inputs keep their values but are greyed out; a number
// too long for its box is shown whole in the tool tip.
void TVertanForm::RefreshResults() {
    const ResultsDisplay& results = session_.results();
    const bool stale = session_.resultsStale();
    const QString note = stale ? QStringLiteral("Результат прежнего расчёта") : QString();
    for (std::size_t i = 0; i < results_.size(); ++i) {
        ShowText(results_[i], results.boxes[i]);
        results_[i]->setEnabled(!stale);
        TipResult(results_[i], note);
    }
    ShowText(kmax_, results.kmaxText);
    ShowVerdict(session_.verdict(), kmax_, verdict_);
}

void TVertanForm::RefreshCases() {
    const CaseProgress progress = session_.caseProgress();
    const CaseSummary summary = SummarizeCases(session_.cases(), session_.caseChecks(), progress);
    ShowCaseSummary(summary, governing_);
    if (progress.computing && !casePoll_->isActive()) casePoll_->start();
    if (!progress.computing) casePoll_->stop();
}

void TVertanForm::RefreshCommands() {
    const bool report = session_.results().reportCommandsEnabled;
    reportButton_->setEnabled(report);
    reportAction_->setEnabled(report);
    saveAction_->setEnabled(session_.document().saveEnabled);
    const SectionStatus& status = session_.project().status;
    calculateButton_->setEnabled(status.calculateEnabled);
    message_->setText(QString::fromStdString(status.message));
}

// The list and the dialogs' folder change only through the file commands; each is stored as
// soon as it has changed, so a window started later sees it. The entries themselves are made when
// the menu opens: an entry must not be deleted while its own command runs.
void TVertanForm::RefreshRecentProjects() {
    const std::vector<std::string>& paths = session_.recentProjects().paths();
    recentMenu_->setEnabled(!paths.empty());
    if (session_.lastFolder() != storedFolder_) {
        storedFolder_ = session_.lastFolder();
        StoreLastFolder(storedFolder_);
    }
    if (paths == storedRecent_) return;
    StoreRecentProjects(session_.recentProjects());
    storedRecent_ = paths;
}

void TVertanForm::FillRecentProjectsMenu() {
    recentMenu_->clear();
    const std::vector<std::string>& paths = session_.recentProjects().paths();
    for (size_t i = 0; i < paths.size(); ++i) {
        QString shown = QDir::toNativeSeparators(QString::fromStdString(paths[i]));
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* entry = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        connect(entry, &QAction::triggered, this,
                [this, path = paths[i]] { Call([path](Session& s) { s.OpenRecentClick(path); }); });
    }
}

}  // namespace vertan::ui
