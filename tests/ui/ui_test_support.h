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

#include "session/prompts.h"

namespace vertan::ui {
class TVertanForm;
}

namespace vertan::ui::test {

// Types `text` into the main window's box `box` as a user would, then presses Enter.
void TypeAndEnter(TVertanForm& window, const char* box, const QString& text);

class ScriptedPrompts : public Prompts {
  public:
    void ShowRunMessage(const std::string& text) override { runMessages.push_back(text); }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    SaveAnswer AskSaveProject() override;
    bool AskReplaceFile(const std::string& path) override;
    std::optional<std::string> ChooseProjectToOpen(const FileDialogStart& start) override {
        return NextFile("open", start);
    }
    std::optional<std::string> ChooseProjectToSave(const FileDialogStart& start) override {
        return NextFile("save", start);
    }
    std::optional<std::string> ChooseReportToSave(const FileDialogStart& start) override {
        return NextFile("report", start);
    }
    std::optional<std::string> ChoosePictureToSave(const FileDialogStart& start) override {
        return NextFile("picture", start);
    }
    std::optional<std::string> ChooseReportPdfToSave(const FileDialogStart& start) override {
        return NextFile("pdf", start);
    }

    std::deque<SaveAnswer> saveAnswers;
    std::deque<bool> replaceAnswers;
    std::deque<std::optional<std::string>> files;
    std::vector<std::string> runMessages;
    std::vector<std::string> errors;
    std::vector<FileDialogStart> dialogStarts;
    int saveQuestions = 0;
    QStringList unscripted;  // dialogs the script had no answer for

  private:
    std::optional<std::string> NextFile(const char* dialog, const FileDialogStart& start);
};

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
