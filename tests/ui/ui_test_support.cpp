#include "ui_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "ui/vertan_form.h"

namespace vertan::ui::test {

void TypeAndEnter(TVertanForm& window, const char* box, const QString& text) {
    auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

SaveAnswer ScriptedPrompts::AskSaveProject() {
    ++saveQuestions;
    if (saveAnswers.empty()) {
        unscripted << QStringLiteral("save question");
        return SaveAnswer::Cancel;
    }
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

bool ScriptedPrompts::AskReplaceFile(const std::string& path) {
    if (replaceAnswers.empty()) {
        unscripted << QStringLiteral("replace question for %1").arg(QString::fromStdString(path));
        return false;
    }
    const bool answer = replaceAnswers.front();
    replaceAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPrompts::NextFile(const char* dialog,
                                                     const FileDialogStart& start) {
    dialogStarts.push_back(start);
    if (files.empty()) {
        unscripted << QStringLiteral("%1 dialog").arg(QLatin1String(dialog));
        return std::nullopt;
    }
    auto file = files.front();
    files.pop_front();
    return file;
}

ModalWatchdog::ModalWatchdog() {
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Check);
    timer_.start();
}

QStringList ModalWatchdog::TakeFindings() {
    Check();
    return std::exchange(findings_, {});
}

void ModalWatchdog::Check() {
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
