// The important flows through the real main window: start-up, input changes, the series and
// the spacing grids, the material dialog, a calculation and the document commands, each
// driven through the widgets' own signals with scripted dialogs.
#pragma once

#include "started_window_test.h"

namespace vertan::ui::test {

class FlowsTest : public StartedWindowTest {
    Q_OBJECT

  public:
    FlowsTest();
    ~FlowsTest() override;

  private slots:
    void init();
    void cleanup();

    void startUpShowsTheDefaultProjectAndItsResult();
    void typingIntoNxInvalidatesAtTheFirstKeystroke();
    void choosingTheBSeriesShowsItsListAndPlates();
    void enteringAGapWithEnterFixesTheRowSpacingAlongY();
    void leavingTheGridCommitsTheEditedGapAlongZ();
    void overridingEbMakesEb1FollowAtOnce();
    void calculateShowsKmaxAndTheReport();
    void pdfButtonWritesTheReportDocument();
    void titleBlockDialogFillsTheFramedDocument();
    void saveAsThenOpenRestoresTheProject();
    void thePictureMenuCopiesAndSavesThePicture();
    void exitAsksAboutAModifiedProject();
    void staleResultsAreGreyedAndTheReportSaysSo();
    void acceptWithAnUnreadableValueKeepsTheDialogOpen();
};

}  // namespace vertan::ui::test
