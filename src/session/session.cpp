#include "session/session.h"

#include <chrono>

#include "session/calculate_command.h"
#include "session/guarded.h"
#include "session/input_tables.h"
#include "session/section_picture.h"

namespace vertan {

// prompts_ is declared before p_ and the grids, so they are not yet constructed when passed here:
// its constructor may bind them but must not read them.
Session::Session(Prompts& prompts, Canvas* canvas, char separator)
    : prompts_(prompts, p_, gridY_, gridZ_), canvas_(canvas) {
    p_.decimalSeparator = separator;
}

void Session::Startup() {
    Guarded(prompts_, [&] {
        ClearPicture();
        ApplyNew();  // nothing is modified yet, so New asks nothing
        UpdateSectionAndPicture(p_, canvas_);
        Calculate();
    });
    // Comes last, so that nothing run at start-up leaves the new project marked as modified.
    doc_.modified = false;
}

void Session::InvalidateResults() {
    Guarded(prompts_, [&] { Refresh(); });
    ScheduleCaseChecks();
}

// The result boxes keep their last values; only kmax and the report commands say that they
// no longer belong to the inputs.
void Session::Refresh() {
    // Goes first: if Recompute throws, the old results are already marked as not matching the
    // inputs.
    MarkResultsStale();
    p_.Recompute();
    UpdateSectionAndGrids();
}

void Session::MarkResultsStale() {
    doc_.modified = true;
    resultsStale_ = true;
    reportBase_.reset();
    ClearPicture();
    results_.reportCommandsEnabled = false;
    results_.kmaxText = "***";
}

void Session::ClearPicture() {
    if (canvas_ == nullptr) return;
    canvas_->SetBrushColor(colours::kWhite);
    canvas_->FillRect(0, 0, canvas_->Width(), canvas_->Height());
}

void Session::UpdateSectionAndGrids() {
    UpdateSectionAndPicture(p_, canvas_);
    FillGrids();
}

void Session::FillGrids() {
    const BarLayout& layout = p_.layout;
    Fill_matrix(p_.spacing, layout.n_col, layout.n_row, layout.step1, layout.step2, gridY_, gridZ_,
                p_.decimalSeparator);
}

void Session::Calculate() {
    // Cleared before the run, so an exception leaves it false and reportBase_ empty.
    lastRunCompleted_ = false;
    reportBase_.reset();
    const std::int64_t startedAt = std::chrono::duration_cast<std::chrono::seconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count();
    try {
        PressCalculate(p_, report_, results_, prompts_, canvas_);
    } catch (...) {
        KeepRunForTheDocument(startedAt);
        throw;
    }
    KeepRunForTheDocument(startedAt);
    lastRunCompleted_ = true;
    resultsStale_ = false;
    // Measured before UpdateCaseSection, so the count takes in the run's own lines without the
    // load-case section.
    reportBase_ = report_.size();
    UpdateCaseSection();
}

// An abandoned run keeps its report lines, so it keeps its project as well.
void Session::KeepRunForTheDocument(std::int64_t startedAt) {
    reportProject_ = p_;
    reportFileName_ = doc_.fileName;
    reportTime_ = startedAt;
}

ReportSnapshot Session::reportSnapshot() const {
    const std::string& file = reportFileName_;
    ReportSnapshot s{report_, reportProject_, file.empty() ? kNewProjectName : file, reportTime_};
    // The title block describes the documents, not the run: the fields as they are now.
    s.project.titleBlock = p_.titleBlock;
    return s;
}

void Session::Button_CalculateClick() {
    Guarded(prompts_, [&] { Calculate(); });
}

void Session::Button4Click() {
    // Unlike Refresh, this marks nothing stale: opening the dialog changes no input.
    Guarded(prompts_, [&] { p_.Recompute(); });
}

const std::string& Session::text(TextBox box) const {
    return TextOf(p_.input, box);
}

std::string& Session::textRef(TextBox box) {
    return TextOf(p_.input, box);
}

std::vector<std::string> Session::listItems(ListBox list) const {
    return ItemsOf(p_.input, list);
}

int Session::listPosition(ListBox list) const {
    return PositionOf(p_.input, list);
}

}  // namespace vertan
