// The report of a run whose checks failed, as the command line prints it: the window shows no
// report for such a run, so a printed one must not end in a verdict the run cannot support.
#pragma once

#include <string>
#include <vector>

#include "report/report_text.h"

namespace vertan {

inline constexpr const char* kInvalidRunVerdict = "ВЫВОД: расчёт недействителен — см. сообщения.";

// The report with its verdict line replaced by the run's messages (a message of several lines
// gives several lines) and kInvalidRunVerdict after them. A report without a verdict line gets
// them at its end.
ReportText InvalidRunReport(const ReportText& report, const std::vector<std::string>& messages);

}  // namespace vertan
