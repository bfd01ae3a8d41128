// The windows' fixed layouts: every control inside its group, nothing overlapping, no text
// clipped in the program's font.
#pragma once

#include <QObject>

namespace vertan::ui::test {

class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void mainWindowKeepsTheDesignPlaces();
    void mainWindowControlsFitTheirGroupsWithoutOverlapOrClipping();
    void everyCheckMessageFitsLabelMessage();
    void bothVerdictsFitBesideKmax();
    void spacingNotesFitUnderTheGrids();
    void materialDialogFitsItsGroups();
    void aboutBoxAndReportWindowFit();
};

}  // namespace vertan::ui::test
