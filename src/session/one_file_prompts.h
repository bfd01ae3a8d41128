// The dialogs of a run without a window, as vertan-report and the printed-document tests use
// them: the open dialog answers with one file, the save question with No; the replace question
// and the save dialogs are declined. Messages are kept for the caller, in the order shown: a
// run message would have paused the run, an error would have ended the command.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/prompts.h"

namespace vertan {

class OneFilePrompts : public Prompts {
  public:
    explicit OneFilePrompts(std::string file) : file_(std::move(file)) {}
    void ShowRunMessage(const std::string& text) override { runMessages.push_back(text); }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    SaveAnswer AskSaveProject() override { return SaveAnswer::No; }
    bool AskReplaceFile(const std::string&) override { return false; }
    std::optional<std::string> ChooseProjectToOpen(const FileDialogStart&) override {
        return file_;
    }
    std::optional<std::string> ChooseProjectToSave(const FileDialogStart&) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseReportToSave(const FileDialogStart&) override {
        return std::nullopt;
    }

    std::vector<std::string> runMessages;
    std::vector<std::string> errors;

  private:
    std::string file_;
};

}  // namespace vertan
