// A two-row spacing grid: row 0 the header, row 1 the values, column 0 the axis caption.
// Enter (in a cell editor or on the grid) and the pointer leaving the grid first commit the
// text of an open cell editor, so the session reads what the cell shows.
#pragma once

#include <QTableWidget>

#include "model/row_spacing.h"

namespace vertan::ui {

class SpacingTable : public QTableWidget {
    Q_OBJECT

  public:
    explicit SpacingTable(QWidget* parent = nullptr);

    // Shows the session's grid; value cells are editable exactly when the state says so.
    void ShowState(const GridState& state);
    // Writes the text of an open cell editor into its cell and closes the editor.
    void CommitOpenEditor();

  signals:
    void cellEdited(int column, const QString& text);
    void enterPressed();
    void pointerLeft();

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void SetCell(int column, int row, const QString& text, bool editable);
};

}  // namespace vertan::ui
