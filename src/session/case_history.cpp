/*
 * Undo and redo by one splice that swaps a run of rows and sets the signs. Undo runs the newest
 * done record backward, Redo the newest undone one forward. Stack order matters, since a record's
 * position fits only the table its edit met or left.
 */
#include "session/case_history.h"

#include <algorithm>

namespace vertan {

namespace {

void Splice(LoadCaseTable& table, std::size_t at, std::size_t removed,
            const std::vector<LoadCase>& inserted, CaseSigns signs) {
    auto& rows = table.rows;
    at = std::min(at, rows.size());
    // With `at` clamped first the subtraction cannot wrap: 5 rows, at 4, removed 3 erases one.
    removed = std::min(removed, rows.size() - at);
    const auto first = rows.begin() + static_cast<std::ptrdiff_t>(at);
    rows.erase(first, first + static_cast<std::ptrdiff_t>(removed));
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
    table.signs = signs;
}

}  // namespace

void CaseHistory::Apply(LoadCaseTable& table, CaseTableEdit edit) {
    Splice(table, edit.at, edit.removed.size(), edit.inserted, edit.signsAfter);
    undone_.clear();
    done_.push_back(std::move(edit));
    if (done_.size() > kDepth) done_.erase(done_.begin());
}

bool CaseHistory::Undo(LoadCaseTable& table) {
    if (done_.empty()) return false;
    CaseTableEdit& e = done_.back();
    Splice(table, e.at, e.inserted.size(), e.removed, e.signsBefore);
    undone_.push_back(std::move(e));
    done_.pop_back();
    return true;
}

bool CaseHistory::Redo(LoadCaseTable& table) {
    if (undone_.empty()) return false;
    CaseTableEdit& e = undone_.back();
    Splice(table, e.at, e.removed.size(), e.inserted, e.signsAfter);
    // No trimming here: Redo only returns a record Undo took, so both stacks together stay within
    // kDepth.
    done_.push_back(std::move(e));
    undone_.pop_back();
    return true;
}

void CaseHistory::Clear() {
    done_.clear();
    undone_.clear();
}

}  // namespace vertan
