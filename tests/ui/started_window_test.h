// The base of the window tests that drive a started main window: a fresh window with scripted
// dialogs for every test function, and at its end the check that no dialog nobody expected
// appeared and no error was shown.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <memory>

#include "ui/vertan_form.h"
#include "ui_test_support.h"

namespace vertan::ui::test {

class StartedWindowTest : public QObject {
    Q_OBJECT

  protected:
    StartedWindowTest();
    ~StartedWindowTest() override;

    // Called from the test's init() and cleanup() slots.
    void StartWindow();
    void FinishWindow();

    template <class W>
    W* Find(const char* name) const {
        W* widget = window_->findChild<W*>(QString::fromUtf8(name));
        if (!widget) qFatal("no widget %s", name);
        return widget;
    }
    QString Text(const char* box) const { return Find<QLineEdit>(box)->text().trimmed(); }

    std::unique_ptr<ScriptedPrompts> prompts_;
    std::unique_ptr<ModalWatchdog> watchdog_;
    std::unique_ptr<TVertanForm> window_;
};

}  // namespace vertan::ui::test
