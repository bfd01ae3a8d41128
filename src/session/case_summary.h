// The load-case table in one line, for the main window beside ED_kmax and for the status line
// of the table's window: the governing case, or what keeps the table from having one.
#pragma once

#include <string>

#include "model/load_cases.h"
#include "session/session.h"
#include "session/verdict.h"

namespace vertan {

struct CaseSummary {
    std::string shortLine;  // the main window's; empty when the table has no rows
    std::string line;       // the table window's status line
    std::string tip;        // the full text, with the reason when nothing was checked
    VerdictKind kind = VerdictKind::None;  // the governing case's verdict
};

CaseSummary SummarizeCases(const LoadCaseTable& table, const CaseCheckState& checks,
                           const CaseProgress& progress);

}  // namespace vertan
