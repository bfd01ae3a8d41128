// The main window in the hands of a keyboard user and on small screens: Tab commits and walks
// the inputs in reading order, read-only boxes stay out of its way, the verdict beside Kmax,
// the bold check message, result tips, a window that fits the screen and a report window that
// grows.
#pragma once

#include "started_window_test.h"

namespace vertan::ui::test {

class KeyboardAndScreenTest : public StartedWindowTest {
    Q_OBJECT

  public:
    KeyboardAndScreenTest();
    ~KeyboardAndScreenTest() override;

  private slots:
    void init();
    void cleanup();

    void tabCommitsATypedHeight();
    void clickingElsewhereCommitsATypedWidth();
    void tabWalksTheInputsInReadingOrder();
    void readOnlyBoxesAreSelectableButOutOfTheTabChain();
    void theVerdictFollowsTheLastValidRun();
    void theCheckMessageIsBold();
    void onA1366By768ScreenEveryCommandIsInView();
    void onASmallScreenTheWindowFitsAndScrolls();
    void onALargeScreenTheWindowKeepsItsDesignSize();
    void theReportWindowGrowsWithItsText();
    void anUnfinishedMaterialValueIsMarkedNotReported();
    void aMaterialValueOutsideItsRangeKeepsTheDialogOpen();
    void aResultTooLongForItsBoxIsWholeInItsTip();
    void f9AndEnterInALoadBoxCalculate();
    void escapeAndCancelLeaveTheMaterialsAsTheyWere();
};

}  // namespace vertan::ui::test
