// «Импорт сочетаний»: a table of forces from an analysis program or a spreadsheet, shown before
// anything is taken exactly as it will be checked: every row with its N, My, Mz converted into
// kN and kN·m, its duration, element and case, or why it is left out; the preset, the units
// assumed, the sign rules and which column holds what, each of which may be changed; a filter
// by element; and a contradiction between the file and the choices, which stops the import.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "project/case_text.h"
#include "project/force_table.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QTableWidget;

namespace vertan::ui {

class CaseImportDialog : public QDialog {
    Q_OBJECT

  public:
    // `defaultDuration`: the duration of a row whose file has no duration cell; `signs`: the
    // table's sign rule, offered for the file; `separator`: of the converted numbers.
    CaseImportDialog(std::string bytes, int defaultDuration, QWidget* parent,
                     CaseSigns signs = CaseSigns::Magnitudes, char separator = ',');

    // The rows as the choices stand (none when the file contradicts them), whether they replace
    // the table, and the table's sign rule chosen for them.
    const CaseImport& import() const { return import_; }
    const ForceTable& forces() const { return forces_; }
    bool replace() const;
    CaseSigns signs() const { return settings_.tableSigns; }

    // For the window tests: the column chosen for a field (-1 none), the separator, the preset,
    // the units (nothing: from the file), the elements taken (comma-separated).
    void ChooseColumn(CaseColumn field, int column);
    void ChooseField(ForceField field, int column);
    void ChooseSeparator(char separator);
    void ChoosePreset(std::size_t preset);
    void ChooseUnits(std::optional<CaseUnits> units);
    void ChooseElements(const QString& elements);

  private:
    void Reread();
    void Reimport();
    void TakeChoices();
    void ShowPreview();

    std::string bytes_;
    int defaultDuration_;
    DelimitedText text_;
    ForceImportSettings settings_;
    ForceTable forces_;
    CaseImport import_;
    QComboBox* separator_ = nullptr;
    QComboBox* preset_ = nullptr;
    QComboBox* forceUnit_ = nullptr;
    QComboBox* momentUnit_ = nullptr;
    QComboBox* fileSigns_ = nullptr;
    QComboBox* tableSigns_ = nullptr;
    QLineEdit* elements_ = nullptr;
    QLabel* elementList_ = nullptr;
    std::array<QComboBox*, kForceFieldCount> columns_{};
    QTableWidget* preview_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* stop_ = nullptr;
    QRadioButton* append_ = nullptr;
    QRadioButton* replace_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace vertan::ui
