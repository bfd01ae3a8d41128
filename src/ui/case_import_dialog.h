// «Импорт сочетаний»: a case file's first rows as they were read (encoding and separator
// detected, the separator may be changed), which column holds the name, N, My, Mz and the
// duration, whether the rows are added or replace the table, and every row that cannot be
// read with its line and reason before anything is taken.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "project/case_text.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QPushButton;
class QTableWidget;

namespace vertan::ui {

class CaseImportDialog : public QDialog {
    Q_OBJECT

  public:
    // `defaultDuration`: the duration of a row whose file has no duration cell.
    CaseImportDialog(std::string bytes, int defaultDuration, QWidget* parent);

    // The rows as the choices stand, and whether they replace the table.
    const CaseImport& import() const { return import_; }
    bool replace() const;

    // For the window tests: the column chosen for a field (-1 none) and the separator.
    void ChooseColumn(CaseColumn field, int column);
    void ChooseSeparator(char separator);

  private:
    void Reread();
    void Reimport();

    std::string bytes_;
    int defaultDuration_;
    DelimitedText text_;
    CaseImport import_;
    QComboBox* separator_ = nullptr;
    std::array<QComboBox*, kCaseColumnCount> columns_{};
    QTableWidget* preview_ = nullptr;
    QLabel* summary_ = nullptr;
    QPlainTextEdit* problems_ = nullptr;
    QRadioButton* append_ = nullptr;
    QRadioButton* replace_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace vertan::ui
