// The load-case table: its edits with undo and redo, and the live check of every row.
#include <algorithm>
#include <atomic>
#include <set>

#include "project/case_text.h"
#include "project/force_units.h"
#include "project/project_file.h"
#include "project/text_file.h"
#include "report/case_deformation_lines.h"
#include "report/case_section.h"
#include "session/case_parts.h"
#include "session/case_summary.h"
#include "session/deformation_display.h"
#include "session/guarded.h"
#include "session/session.h"
#include "util/errors.h"
#include "util/number_format.h"
#include "util/utf8_path.h"

namespace vertan {

namespace {

// The name stays out of the key, so rows that differ in it alone share one result. Loads are
// compared as text: "500" and "500.0" are two keys and are checked separately.
std::string KeyOf(const LoadCase& c) {
    std::string key = c.Nx + '\t' + c.My + '\t' + c.Mz + '\t' + std::to_string(c.duration);
    if (c.hasLongTermPart()) key += '\t' + c.Nl + '\t' + c.Myl + '\t' + c.Mzl;
    return key;
}

// Everything a case check reads besides the case itself. Two equal fingerprints give equal
// results for equal loads and durations, so a result computed under one is reused.
std::string Fingerprint(const ProjectState& p, CaseSigns signs) {
    static std::atomic<unsigned> unique{0};
    ProjectState q = p;
    // Cleared in the copy is what each row replaces by its own values, so editing a load in the
    // table or in the main window keeps the cached results. The sign setting goes with the table
    // and is added back below, since it changes how the same text is read.
    q.cases = {};
    q.input.ED_Nx = q.input.ED_My = q.input.ED_Mz = "";
    q.input.RG_time_nagruzki = 0;
    std::string f;
    try {
        for (const std::string& line : WriteProjectLines(q)) f += line + '\n';
    } catch (const std::exception&) {
        // A project that cannot be written therefore never reuses a cache: the next scheduling
        // finds another fingerprint and empties it.
        return "unique " + std::to_string(++unique);  // never equal to another
    }
    for (const OverrideRow& row : p.overrides.rows) f += (row.set ? "1" : "0") + row.text + '\n';
    const SteelSection& st = p.steel;
    for (double v : {st.bst, st.sst, st.tst, st.hwst, st.hst, st.Fst, st.Iy, st.Iz})
        f += FormatGeneral(v, '.') + '\n';
    f += std::string(1, p.decimalSeparator) + std::to_string(static_cast<int>(signs));
    f += p.spacing.customY ? "Y" : "y";
    f += p.spacing.customZ ? "Z" : "z";
    return f;
}

}  // namespace

// The main window reads N as a magnitude of compression; a row under a signed rule gets the
// sign that rule gives compression, so that a new row is checked, not taken for tension.
static std::string CompressionUnder(CaseSigns signs, const std::string& magnitude) {
    if (signs == CaseSigns::Magnitudes) return magnitude;
    std::size_t start = magnitude.find_first_not_of(' ');
    if (start == std::string::npos) return magnitude;
    // A typed sign is dropped because the text is taken as a magnitude: "-500" and "500" both
    // become "-500" where compression is negative, and "500" under the remaining rule.
    if (magnitude[start] == '-' || magnitude[start] == '+') ++start;
    const std::string bare = magnitude.substr(start);
    return signs == CaseSigns::CompressionNegative ? "-" + bare : bare;
}

LoadCase Session::MainWindowCase() const {
    LoadCase c;
    c.name = "Сочетание " + std::to_string(p_.cases.rows.size() + 1);
    c.Nx = CompressionUnder(p_.cases.signs, p_.input.ED_Nx);
    c.My = p_.input.ED_My;
    c.Mz = p_.input.ED_Mz;
    c.duration = p_.input.RG_time_nagruzki == 1 ? 1 : 0;
    return c;
}

// The common way in for edits that can be undone: the history changes the table and records the
// edit, then a forced scheduling lifts an earlier cancel. The sign setting before the edit is read
// from the table itself, so undo returns to the real one whatever the caller passed.
void Session::ApplyCaseEdit(CaseTableEdit edit) {
    edit.signsBefore = p_.cases.signs;
    // An edit that changes nothing, such as deleting 0 rows, leaves no undo step and does not mark
    // the document modified.
    if (edit.removed.empty() && edit.inserted.empty() && edit.signsAfter == edit.signsBefore)
        return;
    caseHistory_.Apply(p_.cases, std::move(edit));
    doc_.modified = true;
    ScheduleCaseChecks(true);
}

void Session::CaseCellEdited(std::size_t row, CaseColumn column, const std::string& text) {
    if (row >= p_.cases.rows.size()) return;
    // The text is tried on a copy, so a refused one leaves the table and its history as they were.
    LoadCase changed = p_.cases.rows[row];
    if (!Guarded(prompts_, [&] { SetCaseCell(changed, column, text); })) return;
    if (changed == p_.cases.rows[row]) return;
    ApplyCaseEdit({row, {p_.cases.rows[row]}, {changed}, p_.cases.signs, p_.cases.signs});
}

void Session::CaseRowsInserted(std::size_t at, std::size_t count) {
    at = std::min(at, p_.cases.rows.size());
    // The subtraction needs a table no longer than kMaxLoadCases. Each edit here that adds rows
    // clips them to the room left, which keeps it so: with 3 places free, a request for 10 rows
    // inserts 3.
    count = std::min(count, kMaxLoadCases - p_.cases.rows.size());
    std::vector<LoadCase> rows;
    for (std::size_t i = 0; i < count; ++i) {
        rows.push_back(MainWindowCase());
        // The table does not grow inside the loop, so MainWindowCase would give each row the same
        // number. With 4 rows in the table, two new ones are named 5 and 6 wherever they are
        // inserted.
        rows.back().name = "Сочетание " + std::to_string(p_.cases.rows.size() + i + 1);
    }
    ApplyCaseEdit({at, {}, std::move(rows), p_.cases.signs, p_.cases.signs});
}

void Session::CaseRowsDeleted(std::size_t first, std::size_t count) {
    // `first` is clamped before `count`, or the subtraction below could wrap around zero.
    first = std::min(first, p_.cases.rows.size());
    count = std::min(count, p_.cases.rows.size() - first);
    const auto begin = p_.cases.rows.begin() + static_cast<std::ptrdiff_t>(first);
    ApplyCaseEdit({first,
                   {begin, begin + static_cast<std::ptrdiff_t>(count)},
                   {},
                   p_.cases.signs,
                   p_.cases.signs});
}

void Session::CaseRowsDuplicated(std::size_t first, std::size_t count) {
    first = std::min(first, p_.cases.rows.size());
    count = std::min({count, p_.cases.rows.size() - first, kMaxLoadCases - p_.cases.rows.size()});
    const auto begin = p_.cases.rows.begin() + static_cast<std::ptrdiff_t>(first);
    // The copies go right after the block: duplicating 3 rows from index 2 inserts at index 5.
    // When the table is nearly full, only the first rows of the block are copied.
    ApplyCaseEdit({first + count,
                   {},
                   {begin, begin + static_cast<std::ptrdiff_t>(count)},
                   p_.cases.signs,
                   p_.cases.signs});
}

bool Session::CaseRowsMoved(std::size_t first, std::size_t count, bool up) {
    const std::size_t n = p_.cases.rows.size();
    // Written as `count > n - first`, after `first >= n` is ruled out, so that a huge count cannot
    // overflow the sum.
    if (count == 0 || first >= n || count > n - first) return false;
    if (up ? first == 0 : first + count == n) return false;
    const std::size_t at = up ? first - 1 : first;
    const auto begin = p_.cases.rows.begin() + static_cast<std::ptrdiff_t>(at);
    // The edit covers the block and the one neighbour it passes. Moving B, C up in A, B, C, D
    // turns A, B, C into B, C, A; moving them down turns B, C, D into D, B, C. Undo then puts back
    // just these rows.
    std::vector<LoadCase> before(begin, begin + static_cast<std::ptrdiff_t>(count + 1));
    std::vector<LoadCase> after = before;
    if (up)
        std::rotate(after.begin(), after.begin() + 1, after.end());
    else
        std::rotate(after.begin(), after.end() - 1, after.end());
    ApplyCaseEdit({at, std::move(before), std::move(after), p_.cases.signs, p_.cases.signs});
    return true;
}

// Overwrites rows from `row` down and adds rows past the end of the table, all as one edit, so a
// single undo takes the paste back. Cells that cannot be converted keep the row's earlier value
// and are listed afterwards; the others go in.
void Session::CasePasted(std::size_t row, CaseColumn column, const std::string& text) {
    std::vector<std::vector<std::string>> cells = CellsFromClipboard(text);
    const int firstColumn = static_cast<int>(column);
    if (PastedHeader(cells, firstColumn)) cells.erase(cells.begin());
    row = std::min(row, p_.cases.rows.size());
    // The limit is counted from `row`, as overwritten rows take no new room. Five lines pasted at
    // index 8 of a 10-row table overwrite 2 rows and add 3.
    const std::size_t count = std::min(cells.size(), kMaxLoadCases - row);
    const std::size_t existing = std::min(count, p_.cases.rows.size() - row);
    const auto begin = p_.cases.rows.begin() + static_cast<std::ptrdiff_t>(row);
    std::vector<LoadCase> before(begin, begin + static_cast<std::ptrdiff_t>(existing));
    std::vector<LoadCase> after = before;
    std::vector<std::string> problems;
    for (std::size_t r = 0; r < count; ++r) {
        if (r >= after.size()) {
            // An added row starts from the main window's loads, so the columns the paste does not
            // reach are filled.
            after.push_back(MainWindowCase());
            after.back().name = "Сочетание " + std::to_string(row + r + 1);
        }
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            const int col = firstColumn + static_cast<int>(c);
            if (col >= kCaseColumnCount) break;
            // An empty duration cell keeps the row's duration, as an import does.
            if (col == static_cast<int>(CaseColumn::Duration) && cells[r][c].empty()) continue;
            // A spreadsheet's number with thousands blanks is taken as the number it shows.
            std::string cell = cells[r][c];
            const bool load =
                col >= static_cast<int>(CaseColumn::Nx) && col <= static_cast<int>(CaseColumn::Mz);
            if (const auto plain = load ? PlainNumberText(cell) : std::nullopt) cell = *plain;
            try {
                SetCaseCell(after[r], static_cast<CaseColumn>(col), cell);
            } catch (const ConversionError& e) {
                // Only a conversion fault is collected. Another exception leaves before the edit
                // is applied, with the table unchanged.
                problems.push_back("строка " + std::to_string(row + r + 1) + ": " + e.what());
            }
        }
    }
    if (cells.size() > count)
        problems.push_back("в таблице не больше " + std::to_string(kMaxLoadCases) + " сочетаний: " +
                           std::to_string(cells.size() - count) + " строк не вставлено");
    ApplyCaseEdit({row, std::move(before), std::move(after), p_.cases.signs, p_.cases.signs});
    if (!problems.empty()) {
        std::string message = "Не все ячейки вставлены:";
        // The message stays bounded: 23 problems give 20 lines and a closing line that counts the
        // other 3.
        for (std::size_t i = 0; i < problems.size() && i < 20; ++i) message += "\n" + problems[i];
        if (problems.size() > 20) message += "\n… и ещё " + std::to_string(problems.size() - 20);
        prompts_.ShowError(message);
    }
}

void Session::CaseSignsPicked(CaseSigns signs) {
    // No rows change, but the sign setting is part of the fingerprint, so the cache is emptied and
    // the rows are checked again.
    ApplyCaseEdit({0, {}, {}, p_.cases.signs, signs});
}

void Session::CasesImported(std::vector<LoadCase> rows, bool replace,
                            std::optional<CaseSigns> signs, std::size_t unreadRows) {
    const std::size_t keep = replace ? 0 : p_.cases.rows.size();
    // Set before the edit is applied, because applying it can rewrite the report's case section,
    // which is given this count.
    unreadCaseRows_ = unreadRows;
    // Rows beyond the room left are cut and counted as unread: 12 rows into 10 free places, with 3
    // already unread, give 5.
    if (rows.size() > kMaxLoadCases - keep) {
        unreadCaseRows_ += rows.size() - (kMaxLoadCases - keep);
        rows.resize(kMaxLoadCases - keep);
    }
    const CaseSigns after = signs.value_or(p_.cases.signs);
    if (replace)
        ApplyCaseEdit({0, p_.cases.rows, std::move(rows), p_.cases.signs, after});
    else
        ApplyCaseEdit({keep, {}, std::move(rows), p_.cases.signs, after});
}

void Session::CaseUndo() {
    // Does not go through ApplyCaseEdit, which would record the undo as a new edit and so forget
    // what can be redone. Rows that come back find their results in the cache if these are still
    // kept.
    if (!caseHistory_.Undo(p_.cases)) return;
    doc_.modified = true;
    ScheduleCaseChecks(true);
}

void Session::CaseRedo() {
    if (!caseHistory_.Redo(p_.cases)) return;
    doc_.modified = true;
    ScheduleCaseChecks(true);
}

void Session::CaseToMainWindow(std::size_t row) {
    if (row >= p_.cases.rows.size()) return;
    const LoadCase c = p_.cases.rows[row];
    TextEdited(TextBox::ED_Nx, c.Nx);
    TextEdited(TextBox::ED_My, c.My);
    TextEdited(TextBox::ED_Mz, c.Mz);
    RadioClicked(RadioGroup::RG_time_nagruzki, c.duration);
}

void Session::ReplaceCaseTable(LoadCaseTable table, std::size_t unreadRows) {
    // The table is replaced outside the history, whose records hold row positions of the old table
    // and are therefore cleared. Unlike an edit, this does not mark the document modified.
    caseBatch_.Cancel();
    unreadCaseRows_ = unreadRows;
    if (table.rows.size() > kMaxLoadCases) {
        unreadCaseRows_ += table.rows.size() - kMaxLoadCases;
        table.rows.resize(kMaxLoadCases);
    }
    p_.cases = std::move(table);
    caseHistory_.Clear();
    ScheduleCaseChecks(true);
}

// ---- The live check ----

void Session::ScheduleCaseChecks(bool force) {
    // Finds the rows without a cached result, starts a batch for them unless the running one
    // already does that work, and shows what is known so far. Without `force`, checks the user
    // cancelled stay stopped while results are missing.
    CaseCheckState& st = caseState_;
    if (force) st.cancelled = false;
    if (p_.cases.rows.empty() || !p_.status.calculateEnabled) {
        caseBatch_.Cancel();
        pendingRows_.clear();
        // Everything is reset, an earlier cancel included. An empty table counts as complete; a
        // blocked one gets an empty result for each row and the reason.
        st = {};
        st.complete = p_.cases.rows.empty();
        if (!p_.cases.rows.empty()) {
            st.results.resize(p_.cases.rows.size());
            st.blocked = p_.status.message;
        }
        UpdateCaseSection();
        return;
    }
    st.blocked.clear();
    const std::string fingerprint = Fingerprint(p_, p_.cases.signs);
    // The cache holds results for one fingerprint at a time, so a change of anything but the loads
    // and durations drops them together.
    if (fingerprint != cacheFingerprint_) {
        caseCache_.clear();
        cacheFingerprint_ = fingerprint;
    }
    std::vector<LoadCase> missing;
    // Keys already queued, so equal rows are checked once: five rows with three distinct keys, one
    // of them cached, give a batch of two.
    std::set<std::string> keys;
    for (const LoadCase& c : p_.cases.rows)
        if (!caseCache_.count(KeyOf(c)) && keys.insert(KeyOf(c)).second) missing.push_back(c);
    if (st.cancelled && !missing.empty()) {
        AssembleCaseResults();
        return;
    }
    // An equal batch is left running, so that scheduling again for an unrelated reason does not
    // throw its progress away.
    const bool sameWork =
        caseBatch_.running() && missing == pendingRows_ && fingerprint == pendingFingerprint_;
    if (!sameWork) {
        // Cancelled before the pending rows are replaced: PollCaseChecks matches results to
        // pendingRows_ by index, so the list must describe the batch whose results it takes.
        caseBatch_.Cancel();
        pendingRows_ = missing;
        pendingFingerprint_ = fingerprint;
        if (!missing.empty()) {
            // The table shows kНДМ beside kmax: each case is checked by both methods.
            CaseChecker checker(p_, gridY_, gridZ_);
            checker.CheckDeformation(true);
            caseBatch_.Start(std::move(checker), std::move(missing), p_.cases.signs, 0, caseGate_);
        }
    }
    AssembleCaseResults();
}

void Session::AssembleCaseResults() {
    CaseCheckState& st = caseState_;
    // Rebuilt from the cache by key, not by position, so moved, restored and duplicated rows find
    // their results without a new check.
    st.results.assign(p_.cases.rows.size(), std::nullopt);
    bool complete = true;
    for (std::size_t i = 0; i < p_.cases.rows.size(); ++i) {
        const auto found = caseCache_.find(KeyOf(p_.cases.rows[i]));
        if (found == caseCache_.end()) {
            complete = false;
            continue;
        }
        st.results[i] = found->second;
        st.results[i]->messages.shrink_to_fit();
    }
    st.complete = complete;
    // The governing cases and the counts are set only when each row has a result; until then they
    // read as none and 0.
    st.governing.reset();
    st.notEnsured = 0;
    st.governingDeformation.reset();
    st.notEnsuredDeformation = 0;
    if (complete) {
        std::vector<CaseResult> all;
        all.reserve(st.results.size());
        for (const auto& r : st.results) all.push_back(*r);
        st.governing = GoverningCase(all);
        st.notEnsured = static_cast<std::size_t>(std::count_if(
            all.begin(), all.end(), [](const CaseResult& r) { return !r.ensured(); }));
        std::vector<std::optional<CaseDeformation>> byModel;
        byModel.reserve(all.size());
        for (const CaseResult& r : all) byModel.push_back(r.deformation);
        st.governingDeformation = GoverningDeformationCase(byModel);
        // A case whose deformation check gave no result counts as not ensured.
        st.notEnsuredDeformation = static_cast<std::size_t>(std::count_if(
            byModel.begin(), byModel.end(),
            [](const std::optional<CaseDeformation>& d) { return !d || !d->ensured; }));
        // Results of rows long gone are dropped once the cache outgrows the table.
        if (caseCache_.size() > 2 * p_.cases.rows.size() + 64) {
            // For 10 rows the limit is 84 entries, which leaves removed rows some room to return
            // by undo without a new check. `at` finds each key here because `complete` means no
            // row was missing.
            std::map<std::string, CaseResult> kept;
            for (const LoadCase& c : p_.cases.rows) kept.emplace(KeyOf(c), caseCache_.at(KeyOf(c)));
            caseCache_ = std::move(kept);
        }
    }
    UpdateCaseSection();
}

bool Session::PollCaseChecks() {
    std::optional<std::vector<CaseResult>> results = caseBatch_.TakeResults();
    if (!results) return false;
    // Results computed under another fingerprint than the cache's are dropped, as they would
    // answer for a different project.
    if (pendingFingerprint_ != cacheFingerprint_) return false;
    for (std::size_t i = 0; i < pendingRows_.size() && i < results->size(); ++i)
        caseCache_[KeyOf(pendingRows_[i])] = std::move((*results)[i]);
    pendingRows_.clear();
    AssembleCaseResults();
    return true;
}

void Session::WaitForCaseChecks() {
    // Waiting alone shows nothing: results reach the cache and the table only through the poll.
    caseBatch_.Wait();
    PollCaseChecks();
}

void Session::CancelCaseChecks() {
    // A computation that has just finished is taken, not thrown away.
    if (PollCaseChecks() || !caseBatch_.running()) return;
    // None of this batch's results are kept, even for rows already checked. Rows cached earlier
    // still show theirs, the others stay empty.
    caseBatch_.Cancel();
    pendingRows_.clear();
    caseState_.cancelled = true;
    AssembleCaseResults();
}

CaseProgress Session::caseProgress() const {
    const RunProgress run = caseBatch_.progress();
    return {run.computing, run.done, run.total};
}

void Session::UpdateCaseSection() {
    // Whatever follows reportBase_ is cut off and written anew, so repeated calls do not pile up
    // sections. Without a base, or with one past the report's end, the report is left alone.
    if (!reportBase_ || *reportBase_ > report_.size()) return;
    report_.resize(*reportBase_);
    ReportWriter w(report_, p_.decimalSeparator);
    // The deformation section takes 9 when it is in the report and moves the cases to 10;
    // otherwise the cases are section 9.
    int number = 9;
    if (p_.deformationInReport)
        WriteDeformationSectionOf(w, number++, p_, {results_.kmaxText, results_.ensured});
    // Comes after the deformation section, which therefore stays in the report while the cases are
    // still being checked.
    if (p_.cases.rows.empty() || !caseState_.complete) return;
    std::vector<CaseReportRow> rows;
    rows.reserve(p_.cases.rows.size());
    for (std::size_t i = 0; i < p_.cases.rows.size(); ++i) {
        const LoadCase& c = p_.cases.rows[i];
        const CaseResult& r = *caseState_.results[i];
        rows.push_back({c.name, c.Nx, c.My, c.Mz, CaseCellText(c, CaseColumn::Duration), r.kmaxText,
                        CaseVerdictText(r)});
        // A case checked in two parts shows the paired duration text, with one detail line for
        // each part.
        if (!r.parts.empty()) {
            rows.back().duration = kPairedDurationText;
            rows.back().details = CasePartLines(c, r, p_.input.ED_gamma_bi, p_.decimalSeparator);
        }
    }
    CaseReportSummary summary = CaseReportSummaryOf(caseState_);
    summary.unread = unreadCaseRows_;
    WriteCaseSection(w, rows, summary, number);
    if (!p_.deformationInReport) return;
    std::vector<CaseDeformationRow> byModel;
    byModel.reserve(rows.size());
    for (std::size_t i = 0; i < p_.cases.rows.size(); ++i) {
        const std::optional<CaseDeformation>& d = caseState_.results[i]->deformation;
        byModel.push_back({p_.cases.rows[i].name, d ? d->kText : "***",
                           CaseDeformationVerdictText(d), d && d->ensured});
    }
    WriteCaseDeformationLines(w, byModel, caseState_.governingDeformation,
                              caseState_.notEnsuredDeformation);
}

void Session::CasesExported(const std::string& utf8Path) {
    Guarded(prompts_, [&] {
        std::vector<CaseResultCells> cells;
        // A row without a result is exported with empty result cells, so the table can be saved
        // before its checks finish.
        for (const std::optional<CaseResult>& r : caseState_.results)
            cells.push_back(r ? CaseResultCells{r->kmaxText, CaseVerdictText(*r)}
                              : CaseResultCells{});
        WriteFileBytes(PathFromUtf8(utf8Path), CasesToCsv(p_.cases, cells));
    });
}

}  // namespace vertan
