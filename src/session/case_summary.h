// The load-case table in one line, for the main window beside ED_kmax and for the status line
// of the table's window: the verdict over all the cases and the governing case, or what keeps
// the table from having one.
#pragma once

#include <string>

#include "model/load_cases.h"
#include "report/case_section.h"
#include "session/session.h"
#include "session/verdict.h"

namespace vertan {

struct CaseSummary {
    // The main window's, beside its own verdict: the verdict over all the cases; empty when the
    // table has no rows.
    std::string shortLine;
    std::string line;  // the table window's status line
    std::string tip;   // the full text, with the reason when nothing was checked
    VerdictKind kind = VerdictKind::None;  // the governing case's verdict
};

// The governing case, the count not ensured and the verdict over all the cases, as the report's
// section 9 ends with them; only meaningful when the checks are complete.
CaseReportSummary CaseReportSummaryOf(const CaseCheckState& checks);

CaseSummary SummarizeCases(const LoadCaseTable& table, const CaseCheckState& checks,
                           const CaseProgress& progress);

}  // namespace vertan
