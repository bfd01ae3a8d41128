// The main window's behaviour without widgets: it owns everything the window shows and stores
// (the inputs as texts, positions and flags; spacings and grids; overrides; layout; check
// message; results; report; document state) and has one method per event of the window. The
// windowing layer forwards each widget signal to one method and then shows the state again.
// Every method catches the errors it meets and shows them through Prompts; what it had changed
// before the error stays changed.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/results_display.h"
#include "drawing/canvas.h"
#include "drawing/diagram_plot.h"
#include "model/project_state.h"
#include "model/row_spacing.h"
#include "project/file_stamp.h"
#include "report/report_text.h"
#include "session/case_batch.h"
#include "session/case_history.h"
#include "session/deformation_display.h"
#include "session/diagram_study.h"
#include "session/field_naming_prompts.h"
#include "session/picture_file.h"
#include "session/prompts.h"
#include "session/recent_projects.h"
#include "session/report_snapshot.h"
#include "session/selection_study.h"
#include "session/verdict.h"
#include "util/program_version.h"

namespace vertan {

enum class TextBox {
    ED_gamma_bi,
    ED_H,
    ED_B,
    ED_bst,
    ED_tst,
    ED_hwst,
    ED_sst,
    ED_gamma_c,
    ED_da,
    ED_a1,
    ED_a2,
    ED_L,
    ED_Nx,
    ED_My,
    ED_Mz
};
inline constexpr int kTextBoxCount = 15;

enum class ListBox {
    CB_class_betona,
    CB_gamma_b,
    CB_vlazhnost,
    ComboBox_type_dvutavr,
    CB_dvutavr_B,
    CB_dvutavr_SH,
    CB_dvutavr_K,
    CB_dvutavr_S,
    CB_dvutavr_DB,
    CB_dvutavr_DK,
    CB_steel_norm,
    CB_steel_GOST,
    CB_steel_SP,
    CB_gamma_m_st,
    CB_class_armatura,
    CB_n_row,
    CB_n_col,
    CB_L0_Y,
    CB_L0_Z
};
inline constexpr int kListBoxCount = 19;

enum class RadioGroup { RG_type_dvutavr, RG_armatura, RG_time_nagruzki };
// CheckBox_ndm: «Проверка по деформационной модели в отчёте», kept in the project.
enum class CheckBox { CheckBox_ext, CheckBox_step, CheckBox_ndm };
enum class GridAxis { Y, Z };  // StringGrid_matrixY, StringGrid_matrixZ

// Which custom-gaps flags of RowSpacing a commit returns to the uniform step.
enum class GapReset { None, AlongY, AlongZ, Both };

struct DocumentState {
    std::string fileName;  // full path of the file last opened or saved with Save As
    bool saveEnabled = false;
    bool modified = false;
    std::string title = "Вертан v" + kProgramVersion + " - [Новый проект]";
    // The title the window shows: marked with «*» while there are unsaved changes.
    std::string shownTitle() const { return modified ? title + "*" : title; }
};

struct CaseProgress {
    bool computing = false;
    std::size_t done = 0, total = 0;
};

class Session {
  public:
    // `canvas` may be null (no drawing); `separator` is the user's decimal separator.
    Session(Prompts& prompts, Canvas* canvas, char separator);

    // Start-up when the main window is first shown: New, the section update, one full
    // calculation, then the modified state cleared.
    void Startup();

    // ---- Main window events ----
    // The user changed the text of a box (every keystroke).
    void TextEdited(TextBox box, const std::string& text);
    void TextEnterPressed(TextBox box);
    // Enter in a load box of the window: the commit of Enter, then «Рассчитать» when the
    // constructive checks allow it (the loads are what one changes between runs).
    void LoadEnterPressed(TextBox box);
    // The mouse pointer left the box: commits only when typed into since it last left.
    void TextPointerLeft(TextBox box);
    // The keyboard focus left the box (Tab, Shift+Tab, a click elsewhere): commits as Enter
    // does, but only when typed into since its last commit.
    void TextFocusLeft(TextBox box);
    // The user picked an item of a list.
    void ListPicked(ListBox list, int position);
    void RadioClicked(RadioGroup group, int position);
    void CheckClicked(CheckBox box, bool checked);
    void GridCellEdited(GridAxis axis, int column, const std::string& text);
    void GridEnterPressed(GridAxis axis);
    void GridPointerLeft(GridAxis axis);
    void Button_CalculateClick();
    // Button4: recompute the materials before the dialog is shown; the overrides as they are
    // then are what «Отмена» returns to.
    void Button4Click();

    // ---- Material dialog events ----
    void OverrideClicked(Override which, bool checked);
    void OverrideTextEdited(Override which, const std::string& text);
    // "Принять": recompute and invalidate the results like any input change. False when the
    // recomputation failed: the dialog then stays open.
    bool MaterialApplyClick();
    // «Отмена» or Esc: the overrides as they were when the dialog was opened (or New cleared
    // them), recomputed when anything was changed since; nothing typed since is applied.
    void MaterialCancelClick();
    // The first ticked row whose text is not a number, to show when "Принять" failed.
    std::optional<Override> FirstUnreadableOverride() const;
    // The keyboard focus left a value box: a text typed since it was last said that is not a
    // number is said now.
    void OverrideFocusLeft(Override which);
    // Why an edited value cannot be used (the box is marked while it cannot), or empty.
    std::string overrideProblem(Override which) const;

    // ---- Document commands ----
    void NNewClick();
    void NOpenClick();
    // Both return whether the project was written.
    bool NSaveClick();
    bool NSaveAsClick();
    // The save question before the project is replaced or the program ends (New, Open, a recent
    // project, Exit, closing the window): true when the command may go on — nothing modified,
    // "Нет", or "Да" and the project saved. On "Отмена", a cancelled dialog or a failed write it
    // returns false with the document state exactly as it was.
    bool SaveQuestionStep();
    // Exit and closing the main window: whether the window may close.
    bool CloseQuery();
    // Opens `path` as Open does, without the save question and the dialog (the program's
    // command-line argument at start-up).
    void OpenProjectFile(const std::string& path);
    // An entry of «Последние проекты»: a file that has gone is removed from the list with a
    // message; otherwise the save question, then `path` is opened.
    void OpenRecentClick(const std::string& path);
    // Report window "Сохранить как...".
    void SaveReportClick();
    // «Сохранить рисунок...»: the file is asked for like the report's (a PNG name is proposed;
    // a name ending in .svg asks for SVG), `encode` makes the file's bytes in that format, and
    // they replace an existing file safely. A failed write names the file and the reason.
    void SavePictureClick(const PictureEncoder& encode);
    // A diagram's «Сохранить PNG...» / «Сохранить SVG...»: asked for and written like the section
    // picture; the name proposed is the project's, then «-» and `diagramName`, in `proposed`.
    void SaveDiagramClick(const std::string& diagramName, PictureFormat proposed,
                          const PictureEncoder& encode);
    // Report window "PDF...": asks for a file and writes the report document with `write`.
    void SaveReportPdfClick(const ReportDocumentWriter& write);
    // Report window "Экспорт в ODT...": the same document as OpenDocument Text.
    void SaveReportOdtClick(const ReportDocumentWriter& write);
    // «Основная надпись…» confirmed: the fields are kept with the project (tabs and line breaks
    // become spaces); a change marks the project modified, the results stay.
    void TitleBlockEdited(const TitleBlock& fields);
    // The fields a new project starts with (the user's organisation and surnames).
    void SetNewTitleBlock(const TitleBlock& defaults);

    // The refresh step every input change runs.
    void InvalidateResults();

    // ---- Load-case table events (rows are 0-based) ----
    // A cell typed into; a name with a tab or a line break, or an unknown duration, is refused
    // with a message and the cell keeps its text.
    void CaseCellEdited(std::size_t row, CaseColumn column, const std::string& text);
    // New rows take the main window's loads and duration.
    void CaseRowsInserted(std::size_t at, std::size_t count);
    void CaseRowsDeleted(std::size_t first, std::size_t count);
    void CaseRowsDuplicated(std::size_t first, std::size_t count);
    // Moves the rows one place up or down; returns whether they moved.
    bool CaseRowsMoved(std::size_t first, std::size_t count, bool up);
    // Tab-separated cells pasted with their top left at (row, column); rows are added as needed
    // and a header row is skipped. Cells that cannot be taken are listed in one message.
    void CasePasted(std::size_t row, CaseColumn column, const std::string& text);
    void CaseSignsPicked(CaseSigns signs);
    // Rows read by the import, appended or replacing the table, as one undo step; `signs`, when
    // given, is the table's sign rule the rows were read for. `unreadRows`: the rows of the
    // file the import could not read; with the rows beyond the table's limit they are counted
    // in section 9 until the next import, New or Open.
    void CasesImported(std::vector<LoadCase> rows, bool replace,
                       std::optional<CaseSigns> signs = std::nullopt, std::size_t unreadRows = 0);
    void CaseUndo();
    void CaseRedo();
    // Puts the row's N, My, Mz and duration into the main window's boxes, as typing would.
    void CaseToMainWindow(std::size_t row);
    // Writes the table with its results as CSV; a file that cannot be written is named in a
    // message and nothing else changes.
    void CasesExported(const std::string& utf8Path);

    // The live check runs on worker threads. `notify` (may be empty) is called on a worker
    // thread when a computation finishes; the window then calls PollCaseChecks on its own.
    void SetCaseNotifier(std::function<void()> notify) { caseBatch_.SetNotify(std::move(notify)); }
    // Passed to every computation of the live check (see CaseBatch::RowGate).
    void SetCaseRowGate(CaseBatch::RowGate gate) { caseGate_ = std::move(gate); }
    // Takes a finished computation; returns whether the results changed.
    bool PollCaseChecks();
    // Waits for the computation under way and takes it.
    void WaitForCaseChecks();
    // Stops the computation under way; rows without a result stay empty.
    void CancelCaseChecks();
    // Checks the table again (after a cancel, or when the caller replaced the table).
    void RecheckCases() { ScheduleCaseChecks(true); }
    // Replaces the table and its sign setting as a whole (the command-line tool's --cases),
    // with the count of the rows of its file that could not be read.
    void ReplaceCaseTable(LoadCaseTable table, std::size_t unreadRows = 0);
    // Rows of the last imported file that are not in the table.
    std::size_t unreadCaseRows() const { return unreadCaseRows_; }

    // ---- The interaction diagrams (their window) ----
    // The diagrams of the inputs as they stand, computed on worker threads; a computation
    // under way is superseded. While the checks disable «Рассчитать», the reason at once.
    void StartDiagrams() { diagrams_.Request(p_); }
    // Takes finished diagrams; returns whether there are new ones.
    bool PollDiagrams() { return diagrams_.Take(); }
    void WaitForDiagrams() { diagrams_.Wait(); }
    // `notify` (may be empty) is called on a worker thread when diagrams are ready to be taken.
    void SetDiagramNotifier(std::function<void()> notify) {
        diagrams_.SetNotify(std::move(notify));
    }
    // The boundaries the diagrams window draws: by the limit forces, by the deformation model
    // or both. A choice of the program's session, kept through New and Open.
    void DiagramBoundariesPicked(DiagramBoundaries which) { diagramBoundaries_ = which; }
    DiagramBoundaries diagramBoundaries() const { return diagramBoundaries_; }

    // ---- The selection of a section (its window) ----
    // «Подобрать»: the search of `space` under the loads of the case table (`byCases`, when the
    // table has rows) or of the main window's boxes. Returns why it cannot start (a load that
    // is not a number), or empty. Nothing starts while a search is under way.
    std::string StartSelection(const SelectionSpace& space, bool byCases);
    // «Прервать»: the search ends early; its answer says how far it got.
    void CancelSelection() { selection_.Interrupt(); }
    // Takes a finished answer; returns whether there is a new one.
    bool PollSelection() { return selection_.Take(); }
    void WaitForSelection() { selection_.Wait(); }
    // `notify` (may be empty) is called on a worker thread when an answer is ready to be taken.
    void SetSelectionNotifier(std::function<void()> notify) {
        selection_.SetNotify(std::move(notify));
    }

    // ---- State shown by the window ----
    const ProjectState& project() const { return p_; }
    const ColumnInput& input() const { return p_.input; }
    const MaterialOverrides& overrides() const { return p_.overrides; }
    const GridState& grid(GridAxis axis) const { return axis == GridAxis::Y ? gridY_ : gridZ_; }
    const ResultsDisplay& results() const { return results_; }
    Verdict verdict() const { return VerdictOf(results_); }
    // The box «k (НДМ)», recomputed on every input change.
    const DeformationDisplay& deformation() const { return deformation_; }
    const ReportText& report() const { return report_; }
    // The latest run's report with its project, for the printed document, named by the
    // project's file at the run or by the file it was saved to while its results held.
    ReportSnapshot reportSnapshot() const;
    const DocumentState& document() const { return doc_; }
    const RecentProjects& recentProjects() const { return recent_; }
    // The list kept from earlier runs, before start-up.
    void SetRecentProjects(const RecentProjects& recent) { recent_ = recent; }
    // The folder of the file last chosen, opened or saved, where the file dialogs start; the
    // windowing layer keeps it between runs.
    const std::string& lastFolder() const { return lastFolder_; }
    void SetLastFolder(const std::string& folder) { lastFolder_ = folder; }
    // The result boxes and the report belong to an earlier state of the inputs: set by every
    // input change, New and Open, cleared when a run completes.
    bool resultsStale() const { return resultsStale_; }
    bool matrixVisible() const { return !p_.input.CheckBox_step; }  // GroupBox_matrix
    // Counts the projects held: New and Open each replace the project, and what was found for
    // the one before (a selection's answer) no longer applies.
    std::uint64_t projectNumber() const { return projectNumber_; }
    const std::string& text(TextBox box) const;
    std::vector<std::string> listItems(ListBox list) const;
    int listPosition(ListBox list) const;
    char separator() const { return p_.decimalSeparator; }
    const LoadCaseTable& cases() const { return p_.cases; }
    const CaseCheckState& caseChecks() const { return caseState_; }
    CaseProgress caseProgress() const;
    bool canUndoCases() const { return caseHistory_.canUndo(); }
    bool canRedoCases() const { return caseHistory_.canRedo(); }
    // The plots of the three diagrams without the load cases' marks: with the reason while the
    // checks disable «Рассчитать», otherwise the latest taken.
    std::array<DiagramPlot, 3> diagramPlots() const;
    bool diagramsComputing() const { return p_.status.calculateEnabled && diagrams_.computing(); }
    // Counts the diagrams taken, so a window knows new ones from those it shows.
    std::uint64_t diagramsNumber() const { return diagrams_.number(); }
    // How long the diagrams wait after a change of the inputs before they are computed.
    std::chrono::milliseconds diagramStartDelay() const;
    const SelectionStudy& selection() const { return selection_; }

    // For tests and the command-line tool: run the calculation and report whether it completed.
    bool lastRunCompleted() const { return lastRunCompleted_; }

  private:
    std::string& textRef(TextBox box);
    // A commit of an input: the custom-gaps flags it returns to the uniform step, then the
    // refresh step.
    void Commit(GapReset reset);
    void AfterListPick(ListBox list, int position);
    void ReadGrids();
    void RecomputeThenInvalidate();
    void Refresh();  // InvalidateResults without catching
    void MarkResultsStale();
    void ClearPicture();
    void FillGrids();
    void UpdateSectionAndGrids();
    void Calculate();
    void KeepRunForTheDocument(std::int64_t startedAt);
    void ClearOverrides();
    void ApplyNew();  // New's steps 2–8 without the question
    void ApplyProjectLines();
    using FileDialog = std::optional<std::string> (Prompts::*)(const FileDialogStart&);
    // A picture asked for with `ending` after the project's name proposed, and written.
    void SavePictureEnding(const std::string& ending, const PictureEncoder& encode);
    // `ending` follows the project's name in the proposed file name.
    std::optional<std::string> ChooseTarget(FileDialog dialog, const std::string& ending);
    void RememberFolderOf(const std::string& path);
    bool FillLineBuffer();
    bool WriteProjectTo(const std::string& path);
    // False when the current file changed since it was last opened or saved here and the user
    // chose not to write over it.
    bool MayWriteOverCurrentFile();
    void ApplyCaseEdit(CaseTableEdit edit);
    LoadCase MainWindowCase() const;
    // Starts (or keeps) the computation the table and the inputs now need; `force` starts it
    // even after a cancel.
    void ScheduleCaseChecks(bool force = false);
    void AssembleCaseResults();
    // The sections after section 8 follow the report of the last completed run while the inputs
    // are unchanged: the deformation model's when asked for, then the load cases'.
    void UpdateCaseSection();

    FieldNamingPrompts prompts_;  // the window's prompts, naming the field of a bad text
    Canvas* canvas_;
    ProjectState p_;
    TitleBlock newTitleBlock_;
    GridState gridY_, gridZ_;
    ResultsDisplay results_;
    DeformationDisplay deformation_;
    DeformationBox deformationBox_;
    ReportText report_;
    ProjectState reportProject_;  // the project of the latest run, as the run left it
    std::string reportFileName_;
    std::int64_t reportTime_ = 0;
    DocumentState doc_;
    RecentProjects recent_;
    std::string lastFolder_;
    std::vector<std::string> lineBuffer_;
    std::optional<FileStamp> fileStamp_;  // the current file as last opened or saved here
    bool typedSinceLeave_[kTextBoxCount] = {};
    bool typedSinceCommit_[kTextBoxCount] = {};
    bool overrideTypedSinceSaid_[kOverrideCount] = {};
    MaterialOverrides overridesAtOpen_;  // what «Отмена» of the material dialog returns to
    bool lastRunCompleted_ = false;
    DiagramBoundaries diagramBoundaries_ = DiagramBoundaries::kBoth;
    bool resultsStale_ = true;
    std::uint64_t projectNumber_ = 0;

    CaseHistory caseHistory_;
    std::size_t unreadCaseRows_ = 0;
    CaseCheckState caseState_;
    CaseBatch caseBatch_;
    CaseBatch::RowGate caseGate_;
    std::map<std::string, CaseResult> caseCache_;  // by loads and duration, for one fingerprint
    std::string cacheFingerprint_;
    std::vector<LoadCase> pendingRows_;      // the rows the running computation checks
    std::string pendingFingerprint_;         // and the inputs it checks them under
    std::optional<std::size_t> reportBase_;  // lines of sections 1–8 of the current report

    DiagramStudy diagrams_;
    SelectionStudy selection_;
};

}  // namespace vertan
