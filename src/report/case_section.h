// Report section 9: every load case of the table with its kmax and verdict, the governing
// case, the count of cases whose strength is not ensured and the verdict over all the cases.
// It follows section 8 only when the table has rows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "report/report_text.h"

namespace vertan {

// One case as the section prints it: the texts as the table shows them.
struct CaseReportRow {
    std::string name, Nx, My, Mz, duration, kmax, verdict;
    std::vector<std::string> details = {};  // lines under the row: the parts of a paired case
};

// The duration cell of a case checked as its whole load and its long-term part.
inline constexpr const char* kPairedDurationText = "полная и длительная";

struct CaseReportSummary {
    std::optional<std::size_t> governing;  // 0-based row
    std::size_t notEnsured = 0;            // rows whose strength is not shown to be ensured
    bool governingEnsured = false;         // the governing case's verdict
    std::size_t unread = 0;  // rows of the imported file not in the table: said when not 0
};

// The section's last line: the verdict over all the cases, which is the governing case's.
std::string CasesConclusion(const CaseReportSummary& summary);

// `number`: the section's number, 10 when the deformation model's section comes before it.
void WriteCaseSection(ReportWriter& w, const std::vector<CaseReportRow>& rows,
                      const CaseReportSummary& summary, int number = 9);

}  // namespace vertan
