// The dialogs the window's behaviour needs: the windowing layer shows real message boxes and
// file dialogs (modal: a run's messages pause it), tests pass a scripted fake.
#pragma once

#include <optional>
#include <string>

#include "calc/stage_output.h"
#include "util/errors.h"

namespace vertan {

enum class SaveAnswer { Yes, No, Cancel };

// Where a file dialog starts: in the folder last used (empty: wherever the dialog likes) with
// `name` proposed in its name box (empty for Open). UTF-8.
struct FileDialogStart {
    std::string folder;
    std::string name;
    friend bool operator==(const FileDialogStart&, const FileDialogStart&) = default;
};

class Prompts : public RunMessages {
  public:
    // An error (conversion, arithmetic, file): a modal box with an OK button.
    virtual void ShowError(const std::string& text) = 0;
    // A text that is not a number; the session's own prompts name the field that holds it.
    virtual void ShowConversionError(const ConversionError& error) { ShowError(error.what()); }
    // The save question "Сохранить текущий проект?" (Да / Нет / Отмена, question icon, blank
    // title). Cancel, or closing the box, stops the command that asked.
    virtual SaveAnswer AskSaveProject() = 0;
    // The standard question before a save replaces an existing file; true replaces it.
    virtual bool AskReplaceFile(const std::string& path) = 0;
    // Before Save writes over the file it last opened or saved and that has changed since
    // (another window, another program): «Файл изменён другой программой. Перезаписать?»
    // (Да / Нет); true writes over it. Tools without a window never write over it.
    virtual bool AskOverwriteChangedFile(const std::string&) { return false; }
    // File dialogs; an empty result means the user cancelled. Paths are UTF-8.
    virtual std::optional<std::string> ChooseProjectToOpen(const FileDialogStart& start) = 0;
    // Adds ".Vertan" when missing.
    virtual std::optional<std::string> ChooseProjectToSave(const FileDialogStart& start) = 0;
    // Adds ".txt" when missing.
    virtual std::optional<std::string> ChooseReportToSave(const FileDialogStart& start) = 0;
    // The section picture as PNG; adds ".png" when missing. Tools without a picture never ask.
    virtual std::optional<std::string> ChoosePictureToSave(const FileDialogStart&) {
        return std::nullopt;
    }
    // The section picture as PNG, SVG or DXF; adds ".png" when missing. A tool that offers no
    // DXF asks as for any picture.
    virtual std::optional<std::string> ChooseSectionPictureToSave(const FileDialogStart& start) {
        return ChoosePictureToSave(start);
    }
    // The report document as PDF; adds ".pdf" when missing. Tools without it never ask.
    virtual std::optional<std::string> ChooseReportPdfToSave(const FileDialogStart&) {
        return std::nullopt;
    }
    // The report document as OpenDocument Text; adds ".odt" when missing.
    virtual std::optional<std::string> ChooseReportOdtToSave(const FileDialogStart&) {
        return std::nullopt;
    }
};

}  // namespace vertan
