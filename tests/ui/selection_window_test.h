// The selection window: a search off the user-interface thread, its answer, cancel, «Применить».
#pragma once

#include <QObject>

namespace vertan::ui::test {

class SelectionWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void searchListsPassingCandidatesAndApplyPicksTheFirst();
    void cancelLeavesTheMainWindowUntouched();
    void checkingByTheCaseTableFollowsTheTable();
    void whenNothingPassesTheNearestIsShownAndCanBeApplied();
};

}  // namespace vertan::ui::test
