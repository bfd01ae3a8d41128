/*
 * Builds a main window on scripted prompts before a test, then destroys it afterwards and turns
 * leftover modal dialogs, unscripted dialogs and shown errors into test failures.
 */
#include "started_window_test.h"

#include <QTest>

namespace vertan::ui::test {

StartedWindowTest::StartedWindowTest() = default;
StartedWindowTest::~StartedWindowTest() = default;

void StartedWindowTest::StartWindow() {
    prompts_ = std::make_unique<ScriptedPrompts>();
    watchdog_ = std::make_unique<ModalWatchdog>();
    window_ = std::make_unique<TVertanForm>(prompts_.get(), ',');
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_VERIFY(window_->startedUp());
}

void StartedWindowTest::FinishWindow() {
    // The window holds a raw pointer to the prompts, so it goes first; whatever its destruction
    // records there is still covered by the checks below.
    window_.reset();
    const QStringList modal = watchdog_->TakeFindings();
    QVERIFY2(modal.isEmpty(), qPrintable(modal.join(QLatin1Char('\n'))));
    const QStringList unscripted = Unscripted(*prompts_);
    QVERIFY2(unscripted.isEmpty(), qPrintable(unscripted.join(", ")));
    QStringList errors;
    for (const std::string& error : prompts_->errors) errors << QString::fromStdString(error);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

}  // namespace vertan::ui::test
