/*
 * Lets window tests type like a user and get past modal dialogs: a timer polls for an active modal
 * widget, records it and closes it, and the test collects the records at its end.
 */
#include "ui_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "ui/vertan_form.h"

namespace vertan::testing {

// A window test reads the dialogs its script left unanswered from `unscripted` (desktop_test
// after every test), as it reads the watchdog's findings.
void ReportScriptFault(const std::string&) {}

}  // namespace vertan::testing

namespace vertan::ui::test {

void TypeAndEnter(TVertanForm& window, const char* box, const QString& text) {
    auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
    QVERIFY(edit);
    // Typing replaces a selection, so the box's old value does not mix with the new text.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QStringList Unscripted(const ScriptedPrompts& prompts) {
    QStringList dialogs;
    for (const std::string& dialog : prompts.unscripted) dialogs << QString::fromStdString(dialog);
    return dialogs;
}

ModalWatchdog::ModalWatchdog() {
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Check);
    timer_.start();
}

QStringList ModalWatchdog::TakeFindings() {
    // A dialog that came up since the last 50 ms tick is not in the list yet.
    Check();
    return std::exchange(findings_, {});
}

void ModalWatchdog::Check() {
    // The timer also fires inside a dialog's own event loop, which is how a blocking exec() gets
    // ended.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    QString text = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) text += QStringLiteral(": ") + box->text();
    findings_ << QStringLiteral("%1 (%2)").arg(QLatin1String(modal->metaObject()->className()),
                                               text);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

}  // namespace vertan::ui::test
