// «Подбор сечения»: what may vary, the search off the user-interface thread with progress and
// cancel, the lightest passing candidates and why the lighter ones failed; «Применить» puts the
// chosen one into the main window as picking it there would. Modeless; closing only hides it.
#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "studies/section_selection.h"
#include "ui/session_link.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace vertan::ui {

class TSelectionForm : public QWidget {
    Q_OBJECT

  public:
    TSelectionForm(SessionLink& link, QWidget* parent);

    // For the window tests: the search running, and the last answer.
    bool searching() const { return link_.session().selection().searching(); }
    const SelectionResult& result() const { return result_; }

    void Start();   // «Подобрать»
    void Cancel();  // «Прервать»
    void ApplyRow(int row);
    // An answer may be ready: takes it from the session (called on this window's thread).
    void Poll();

  signals:
    void finished();

  private:
    // The parts of the window, each with its connections.
    QGroupBox* BuildSpace();
    QHBoxLayout* BuildRunRow();
    void BuildAnswer();
    QHBoxLayout* BuildBottomRow();
    SelectionSpace Space() const;
    void ShowProgress();
    void ShowResult();
    void UpdateButtons();
    // A project replaced (New, Open) takes the answer found for the one before with it.
    void ForgetAnswerOfAnotherProject();
    void Clear(const QString& status);
    void showEvent(QShowEvent* event) override;

    SessionLink& link_;
    QCheckBox* allSeries_ = nullptr;
    QCheckBox* varyDiameter_ = nullptr;
    QCheckBox* varyCounts_ = nullptr;
    QCheckBox* byCases_ = nullptr;
    QComboBox* criterion_ = nullptr;  // what a candidate must pass: SelectionCriterion's order
    QSpinBox* rowsMin_ = nullptr;
    QSpinBox* rowsMax_ = nullptr;
    QSpinBox* colsMin_ = nullptr;
    QSpinBox* colsMax_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* apply_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPlainTextEdit* rejected_ = nullptr;
    QTimer* progressPoll_ = nullptr;  // wakes the window to show the search's progress
    SelectionResult result_;
    std::vector<RankedCandidate> rows_;  // the table's: the passing ones, or the nearest
    std::uint64_t projectNumber_ = 0;    // the project the search under way or shown belongs to
    QStringList loadNames_;  // the loads of the search under way or shown, as the table names them
};

}  // namespace vertan::ui
