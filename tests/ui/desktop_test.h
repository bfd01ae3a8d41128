// The window as a desktop program: the project given on the command line, and
// «Последние проекты» kept in the settings between windows.
#pragma once

#include <QObject>
#include <memory>

#include "ui_test_support.h"

namespace vertan::ui {
class TVertanForm;
}

namespace vertan::ui::test {

class DesktopTest : public QObject {
    Q_OBJECT

  public:
    DesktopTest();
    ~DesktopTest() override;

  private slots:
    void init();
    void cleanup();

    void aFileGivenAtStartUpIsOpenedAfterTheFirstCalculation();
    void anUnreadableFileGivenAtStartUpLeavesTheNewProject();
    void recentProjectsOutliveTheWindowAndOpenTheirFile();
    void anEntryWhoseFileHasGoneLeavesTheMenu();
    void theWindowNamesTheMenuEntryItBelongsTo();

  private:
    // A started window; `startUpFile` as if given on the command line.
    void Start(const QString& startUpFile = {});
    QStringList RecentEntries() const;

    std::unique_ptr<ScriptedPrompts> prompts_;
    std::unique_ptr<ModalWatchdog> watchdog_;
    std::unique_ptr<TVertanForm> window_;
};

}  // namespace vertan::ui::test
