// What every window test needs: scripted dialogs in place of the real ones, and a watchdog
// that closes and reports any modal dialog nobody expected instead of letting the test hang.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/scripted_prompts.h"

namespace vertan::ui {
class TVertanForm;
}

namespace vertan::ui::test {

// Types `text` into the main window's box `box` as a user would, then presses Enter.
void TypeAndEnter(TVertanForm& window, const char* box, const QString& text);

// The dialogs every suite scripts; the window tests read `unscripted` where a dialog may come
// unanswered.
using ScriptedPrompts = vertan::testing::ScriptedPrompts;
// The dialogs the script had no answer for, to name in a failed check.
QStringList Unscripted(const ScriptedPrompts& prompts);

class ModalWatchdog : public QObject {
    Q_OBJECT

  public:
    ModalWatchdog();
    // Descriptions of the modal dialogs that appeared (and were closed) since the last call.
    QStringList TakeFindings();

  private:
    void Check();

    QTimer timer_;
    QStringList findings_;
};

}  // namespace vertan::ui::test
