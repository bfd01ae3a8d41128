// The session's dialogs with a conversion error naming its field (see model/field_naming.h).
#pragma once

#include <optional>
#include <string>

#include "model/field_naming.h"
#include "model/project_state.h"
#include "model/row_spacing.h"
#include "session/prompts.h"
#include "util/errors.h"

namespace vertan {

// Forwards every dialog to the window's prompts; a conversion error comes out naming its field.
class FieldNamingPrompts : public Prompts {
  public:
    // Keeps references and copies nothing, so the inner prompts, the project and both grids must
    // outlive this object. A conversion error is looked up in their contents at the moment it is
    // shown.
    FieldNamingPrompts(Prompts& inner, const ProjectState& p, const GridState& gridY,
                       const GridState& gridZ)
        : inner_(inner), p_(p), gridY_(gridY), gridZ_(gridZ) {}

    // Finds the field by searching the project and the two grids for the error's text, then sends
    // the finished sentence to inner_.ShowError, so inner_ never gets the conversion error itself.
    void ShowConversionError(const ConversionError& error) override;

    void ShowRunMessage(const std::string& text) override { inner_.ShowRunMessage(text); }
    void ShowError(const std::string& text) override { inner_.ShowError(text); }
    SaveAnswer AskSaveProject() override { return inner_.AskSaveProject(); }
    bool AskReplaceFile(const std::string& path) override { return inner_.AskReplaceFile(path); }
    // The base class answers false by itself, so without this forward the inner prompts would
    // never be asked and the overwrite would always be declined.
    bool AskOverwriteChangedFile(const std::string& path) override {
        return inner_.AskOverwriteChangedFile(path);
    }
    std::optional<std::string> ChooseProjectToOpen(const FileDialogStart& start) override {
        return inner_.ChooseProjectToOpen(start);
    }
    std::optional<std::string> ChooseProjectToSave(const FileDialogStart& start) override {
        return inner_.ChooseProjectToSave(start);
    }
    std::optional<std::string> ChooseReportToSave(const FileDialogStart& start) override {
        return inner_.ChooseReportToSave(start);
    }
    // Needs its own forward, as do the PDF and ODT dialogs: the base version returns nullopt,
    // which a caller takes for a cancelled dialog.
    std::optional<std::string> ChoosePictureToSave(const FileDialogStart& start) override {
        return inner_.ChoosePictureToSave(start);
    }
    // The base version would fall back on ChoosePictureToSave and so open the inner PNG dialog
    // instead of the one that also offers SVG and DXF.
    std::optional<std::string> ChooseSectionPictureToSave(const FileDialogStart& start) override {
        return inner_.ChooseSectionPictureToSave(start);
    }
    std::optional<std::string> ChooseReportPdfToSave(const FileDialogStart& start) override {
        return inner_.ChooseReportPdfToSave(start);
    }
    std::optional<std::string> ChooseReportOdtToSave(const FileDialogStart& start) override {
        return inner_.ChooseReportOdtToSave(start);
    }

  private:
    Prompts& inner_;
    const ProjectState& p_;
    const GridState& gridY_;
    const GridState& gridZ_;
};

}  // namespace vertan
