// The important flows through the real main window: start-up, input changes, the series and
// the spacing grids, the material dialog, a calculation and the document commands, each
// driven through the widgets' own signals with scripted dialogs.
#pragma once

#include <QObject>
#include <memory>

#include "ui_test_support.h"

namespace vertan::ui {
class TVertanForm;
}

namespace vertan::ui::test {

class FlowsTest : public QObject {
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
    void saveAsThenOpenRestoresTheProject();
    void exitClosesWithoutAsking();

  private:
    template <class W>
    W* Find(const char* name) const;
    QString Text(const char* box) const;

    std::unique_ptr<ScriptedPrompts> prompts_;
    std::unique_ptr<ModalWatchdog> watchdog_;
    std::unique_ptr<TVertanForm> window_;
};

}  // namespace vertan::ui::test
