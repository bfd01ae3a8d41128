// The session's dialogs as Qt shows them: modal message boxes (a calculation waits in them)
// and the file dialogs of the project and report commands.
#pragma once

#include "session/prompts.h"

class QWidget;

namespace vertan::ui {

class QtPrompts : public Prompts {
  public:
    explicit QtPrompts(QWidget* parent) : parent_(parent) {}

    void ShowRunMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    SaveAnswer AskSaveProject() override;
    bool AskReplaceFile(const std::string& path) override;
    bool AskOverwriteChangedFile(const std::string& path) override;
    std::optional<std::string> ChooseProjectToOpen(const FileDialogStart& start) override;
    std::optional<std::string> ChooseProjectToSave(const FileDialogStart& start) override;
    std::optional<std::string> ChooseReportToSave(const FileDialogStart& start) override;
    std::optional<std::string> ChoosePictureToSave(const FileDialogStart& start) override;
    std::optional<std::string> ChooseSectionPictureToSave(const FileDialogStart& start) override;
    std::optional<std::string> ChooseReportPdfToSave(const FileDialogStart& start) override;
    std::optional<std::string> ChooseReportOdtToSave(const FileDialogStart& start) override;

  private:
    QWidget* parent_;
};

}  // namespace vertan::ui
