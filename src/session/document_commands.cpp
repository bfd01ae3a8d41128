// New, Open, Save and Save As of the project, and saving the report.
#include <algorithm>
#include <filesystem>

#include "project/file_stamp.h"
#include "project/project_file.h"
#include "project/text_file.h"
#include "session/guarded.h"
#include "session/section_picture.h"
#include "session/session.h"
#include "util/errors.h"
#include "util/program_version.h"
#include "util/utf8_path.h"

namespace vertan {

namespace {

const std::string kNewProjectTitle = "Вертан v" + kProgramVersion + " - [Новый проект]";

std::string TitleFor(const std::string& fileName) {
    return "Вертан v" + kProgramVersion + " - [" + fileName + "]";
}

// The count a bar-count list stands for once the section update has rebuilt it.
int CountOf(const CountList& list) {
    return list.position < 0 ? 0 : list.position + 2;
}

// A folder that cannot be searched, or a name that is not even UTF-8 text, is left for the
// reading to report.
bool FileIsGone(const std::string& path) {
    std::error_code error;
    try {
        return !std::filesystem::exists(PathFromUtf8(path), error) && !error;
    } catch (const FileError&) {
        return false;
    }
}

// Only a file that is really there is worth the replace question: a folder of that name, an
// unreadable folder or a name that is not UTF-8 text is left for the write to report.
bool FileIsThere(const std::string& path) {
    std::error_code ignored;
    try {
        const auto status = std::filesystem::status(PathFromUtf8(path), ignored);
        return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
    } catch (const FileError&) {
        return false;
    }
}

// The name the title shows: the file's name without its extension, or «Новый проект».
std::string ProjectName(const std::string& fileName) {
    if (fileName.empty()) return "Новый проект";
    try {
        return PathToUtf8(PathFromUtf8(fileName).stem());
    } catch (const FileError&) {
        return "Новый проект";
    }
}

}  // namespace

// A command that replaces the project or ends the program goes on only when nothing would be
// lost: nothing modified, "Нет", or "Да" and the project really saved. Otherwise the document
// state is put back as it was (a cancelled Save As would otherwise retitle the window).
bool Session::SaveQuestionStep() {
    if (!doc_.modified) return true;
    switch (prompts_.AskSaveProject()) {
        case SaveAnswer::No:
            return true;
        case SaveAnswer::Cancel:
            return false;
        case SaveAnswer::Yes:
            break;
    }
    const DocumentState before = doc_;
    if (doc_.saveEnabled ? NSaveClick() : NSaveAsClick()) return true;
    doc_ = before;
    return false;
}

bool Session::CloseQuery() {
    return SaveQuestionStep();
}

void Session::NNewClick() {
    if (SaveQuestionStep()) ApplyNew();
}

// The result boxes and the verdict of the project being replaced are blanked: they would
// otherwise pass for the new project's until its first run.
void Session::ApplyNew() {
    doc_.title = kNewProjectTitle;
    results_ = ResultsDisplay{};
    ++projectNumber_;
    selection_.Forget();
    p_.cases = {};
    unreadCaseRows_ = 0;
    p_.titleBlock = newTitleBlock_;
    p_.deformationInReport = false;
    caseHistory_.Clear();
    ClearOverrides();
    Guarded(prompts_, [&] {
        // The count lists keep the remembered positions: the refresh re-selects them.
        ApplyNewDefaults(p_.input);
        std::fill(std::begin(typedSinceLeave_), std::end(typedSinceLeave_), false);
        std::fill(std::begin(typedSinceCommit_), std::end(typedSinceCommit_), false);
        doc_.saveEnabled = false;
        p_.input.CheckBox_ext = true;
        p_.input.CheckBox_step = true;
        p_.spacing.customY = p_.spacing.customZ = false;
        Refresh();
        doc_.modified = false;
    });
    ScheduleCaseChecks(true);
}

// Each override is cleared as the user would clear its box. A failing refresh (a bad text of
// the project being discarded) is shown once and does not keep New from resetting.
void Session::ClearOverrides() {
    bool refreshing = true;
    for (OverrideRow& row : p_.overrides.rows) {
        if (!row.set) continue;
        row.set = false;
        if (refreshing)
            refreshing = Guarded(prompts_, [&] {
                p_.Recompute();
                Refresh();
            });
    }
    overridesAtOpen_ = p_.overrides;
}

// The whole file is read and checked before anything is reset, so a file that cannot be read
// or is damaged anywhere leaves the project as it was; cancelling the dialog does the same.
void Session::NOpenClick() {
    if (SaveQuestionStep())
        if (const std::optional<std::string> path =
                prompts_.ChooseProjectToOpen({lastFolder_, ""})) {
            RememberFolderOf(*path);
            OpenProjectFile(*path);
        }
}

void Session::OpenProjectFile(const std::string& path) {
    std::vector<std::string> lines;
    std::optional<FileStamp> stamp;
    if (!Guarded(prompts_, [&] {
            stamp = FileStampOf(path);
            lines = ReadTextFileLines(path);
            ProjectState trial = p_;
            ReadProjectLines(trial, lines, path);
        }))
        return;
    recent_.Add(path);
    RememberFolderOf(path);
    ApplyNew();
    // The user's defaults are for new projects: a file without the fields has none.
    p_.titleBlock = {};
    lineBuffer_ = std::move(lines);
    doc_.saveEnabled = true;
    doc_.fileName = path;
    fileStamp_ = stamp;
    doc_.title = TitleFor(path);
    Guarded(prompts_, [&] { ApplyProjectLines(); });
    ScheduleCaseChecks(true);
}

// A file that has gone is found before the question: the project in the window stays, so
// there is nothing to save for.
void Session::OpenRecentClick(const std::string& path) {
    if (FileIsGone(path)) {
        recent_.Remove(path);
        prompts_.ShowError("Файл «" + path +
                           "» не найден. Он удалён из списка последних проектов.");
        return;
    }
    if (SaveQuestionStep()) OpenProjectFile(path);
}

// The lines have been checked: only a text that is not a number can stop the recomputation,
// which then leaves the rest to the next input change or run, as for any typed text.
void Session::ApplyProjectLines() {
    results_.reportCommandsEnabled = false;
    results_.kmaxText = "***";
    deformation_ = {};
    resultsStale_ = true;
    ClearPicture();
    ReadProjectLines(p_, lineBuffer_, doc_.fileName);
    if (!p_.input.CheckBox_step)
        Fill_matrix(p_.spacing, CountOf(p_.input.CB_n_col), CountOf(p_.input.CB_n_row),
                    p_.layout.step1, p_.layout.step2, gridY_, gridZ_, p_.decimalSeparator);
    // The materials and plate sizes still belong to New's project: without recomputing them the
    // bars would be placed round New's profile and the reinforcement check would use New's bar
    // area, so a sound file could open with "Рассчитать" disabled.
    p_.Recompute();
    UpdateSectionAndPicture(p_, canvas_);
    deformation_ = deformationBox_.Update(p_);
    doc_.modified = false;
}

// A project written is no longer modified: the next New or Open asks nothing.
bool Session::NSaveClick() {
    if (!doc_.saveEnabled) return false;  // the command is disabled
    if (!MayWriteOverCurrentFile()) return false;
    if (!FillLineBuffer() || !WriteProjectTo(doc_.fileName)) return false;
    doc_.title = TitleFor(doc_.fileName);
    doc_.modified = false;
    return true;
}

// A file that has gone since loses nothing by being written again.
bool Session::MayWriteOverCurrentFile() {
    if (!fileStamp_) return true;
    const std::optional<FileStamp> now = FileStampOf(doc_.fileName);
    return !now || *now == *fileStamp_ || prompts_.AskOverwriteChangedFile(doc_.fileName);
}

// A failed write keeps the previous file name, Save state and title.
bool Session::NSaveAsClick() {
    if (!FillLineBuffer()) return false;
    const std::optional<std::string> path = ChooseTarget(&Prompts::ChooseProjectToSave, ".Vertan");
    const bool saved = path && WriteProjectTo(*path);
    if (saved) {
        doc_.saveEnabled = true;
        doc_.fileName = *path;
        doc_.modified = false;
        recent_.Add(*path);
    }
    if (path && !saved) return false;
    if (!doc_.fileName.empty()) doc_.title = TitleFor(doc_.fileName);
    return saved;
}

// The dialog proposes the project's name with `extension` in the folder last used. A file that
// is already there is replaced only when the user says so; otherwise the dialog comes again. A
// folder of that name is left to the write, which reports it.
std::optional<std::string> Session::ChooseTarget(FileDialog dialog, const std::string& ending) {
    for (;;) {
        std::optional<std::string> path =
            (prompts_.*dialog)({lastFolder_, ProjectName(doc_.fileName) + ending});
        if (path) RememberFolderOf(*path);
        if (!path || !FileIsThere(*path) || prompts_.AskReplaceFile(*path)) return path;
    }
}

// A name that is not UTF-8 text keeps the folder as it was.
void Session::RememberFolderOf(const std::string& path) {
    try {
        const std::filesystem::path folder = PathFromUtf8(path).parent_path();
        if (!folder.empty()) lastFolder_ = PathToUtf8(folder);
    } catch (const FileError&) {
    }
}

bool Session::FillLineBuffer() {
    return Guarded(prompts_, [&] { lineBuffer_ = WriteProjectLines(p_); });
}

bool Session::WriteProjectTo(const std::string& path) {
    const bool written = Guarded(prompts_, [&] { WriteProjectFileLines(path, lineBuffer_); });
    if (written) fileStamp_ = FileStampOf(path);
    // A project saved while its results still hold is the project the report belongs to.
    if (written && results_.reportCommandsEnabled) reportFileName_ = path;
    return written;
}

void Session::SaveReportClick() {
    const std::optional<std::string> path = ChooseTarget(&Prompts::ChooseReportToSave, ".txt");
    if (path) Guarded(prompts_, [&] { WriteTextFileLines(*path, report_); });
}

void Session::SavePictureClick(const PictureEncoder& encode) {
    const std::optional<std::string> path =
        ChooseTarget(&Prompts::ChooseSectionPictureToSave, ".png");
    if (path)
        Guarded(prompts_,
                [&] { WriteFileBytes(PathFromUtf8(*path), encode(PictureFormatOf(*path))); });
}

void Session::SaveDiagramClick(const std::string& diagramName, PictureFormat proposed,
                               const PictureEncoder& encode) {
    SavePictureEnding("-" + diagramName + (proposed == PictureFormat::Svg ? ".svg" : ".png"),
                      encode);
}

void Session::SavePictureEnding(const std::string& ending, const PictureEncoder& encode) {
    const std::optional<std::string> path = ChooseTarget(&Prompts::ChoosePictureToSave, ending);
    if (path)
        Guarded(prompts_,
                [&] { WriteFileBytes(PathFromUtf8(*path), encode(PictureFormatOf(*path))); });
}

void Session::SaveReportPdfClick(const ReportDocumentWriter& write) {
    const std::optional<std::string> path = ChooseTarget(&Prompts::ChooseReportPdfToSave, ".pdf");
    if (path) Guarded(prompts_, [&] { write(reportSnapshot(), *path); });
}

void Session::SaveReportOdtClick(const ReportDocumentWriter& write) {
    const std::optional<std::string> path = ChooseTarget(&Prompts::ChooseReportOdtToSave, ".odt");
    if (path) Guarded(prompts_, [&] { write(reportSnapshot(), *path); });
}

}  // namespace vertan
