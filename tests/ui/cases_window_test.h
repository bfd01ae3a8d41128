// The load-case window: paste from a spreadsheet, an edit, the governing case shown in both
// windows, a row copied to the main window, and the import preview with a column choice, units,
// a preset and an element filter.
#pragma once

#include <QObject>

namespace vertan::ui::test {

class CasesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void pasteEditGoverningCaseAndCopyToTheMainWindow();
    void importPreviewReadsTheChosenColumns();
    void importPreviewShowsTheRowsConvertedAndStopsOnAContradiction();
};

}  // namespace vertan::ui::test
