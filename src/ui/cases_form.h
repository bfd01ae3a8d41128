// «Сочетания нагрузок»: the load-case table with its live results. Every edit goes to the
// session (one undo step each); the checks run there on worker threads, and this window shows
// their progress once they take longer than 0.3 s. Modeless; closing only hides it.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "ui/case_sort_filter.h"
#include "ui/session_link.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace vertan::ui {

class CaseTableModel;

class TCasesForm : public QWidget {
    Q_OBJECT

  public:
    TCasesForm(SessionLink& link, QWidget* parent);

    QTableView* table() const { return table_; }
    // The rows as the table shows them: sorted, perhaps filtered.
    CaseSortFilter* model() const { return shown_; }
    QCheckBox* onlyNotEnsured() const { return onlyNotEnsured_; }

    // The commands of the buttons and shortcuts, for the window tests too.
    void AddRows();
    void InsertRows();
    void DeleteRows();
    void DuplicateRows();
    void MoveRows(bool up);
    void Copy();
    void Paste();
    void ImportFile(const std::string& utf8Path);  // with the preview dialog
    void Import();
    void Export();
    void ToMainWindow(int row);

  private:
    // The parts of the window, each with its connections.
    void BuildTable();
    QHBoxLayout* BuildEditButtons();
    QHBoxLayout* BuildTableOptions();
    QHBoxLayout* BuildCheckRow();
    void AddShortcuts();
    void Refresh();
    // The selected rows as one block: first and count (count 0 when nothing is selected).
    std::pair<std::size_t, std::size_t> SelectedRows() const;
    void SelectRows(std::size_t first, std::size_t count);
    QString LastFolder() const;
    void RememberFolderOf(const QString& file);
    // The table's row of a row shown, -1 for none.
    int TableRow(const QModelIndex& shown) const;

    SessionLink& link_;
    CaseTableModel* model_ = nullptr;
    CaseSortFilter* shown_ = nullptr;
    QCheckBox* onlyNotEnsured_ = nullptr;
    QTableView* table_ = nullptr;
    QComboBox* signs_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* recheck_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    QElapsedTimer computingFor_;
};

}  // namespace vertan::ui
