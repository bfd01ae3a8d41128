// Undo and redo of the load-case table: every edit replaces a run of rows by other rows
// (a cell, an insertion, a deletion, a move, a paste, an import) and may change the sign
// setting, so one record type serves them all.
#pragma once

#include <cstddef>
#include <vector>

#include "model/load_cases.h"

namespace vertan {

struct CaseTableEdit {
    std::size_t at = 0;
    std::vector<LoadCase> removed;   // the rows from `at` before the edit
    std::vector<LoadCase> inserted;  // the rows from `at` after it
    CaseSigns signsBefore = CaseSigns::Magnitudes;
    CaseSigns signsAfter = CaseSigns::Magnitudes;
};

class CaseHistory {
  public:
    // The oldest edits are forgotten beyond this many.
    static constexpr std::size_t kDepth = 200;

    // Applies the edit to `table` and records it; what was undone can no longer be redone.
    void Apply(LoadCaseTable& table, CaseTableEdit edit);
    bool Undo(LoadCaseTable& table);
    bool Redo(LoadCaseTable& table);
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    void Clear();

  private:
    std::vector<CaseTableEdit> done_, undone_;
};

}  // namespace vertan
