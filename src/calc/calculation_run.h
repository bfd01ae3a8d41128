// The check of a project with its report: the report the window shows after «Рассчитать».
#pragma once

#include "calc/column_check.h"
#include "model/project_state.h"
#include "report/report_text.h"

namespace vertan {

// Runs the check on the project as its last section update left it and writes the report from
// the first line. A text that is not a number, an arithmetic fault or a scan that cannot
// finish throws (ConversionError, ArithmeticError, ScanError): the report keeps the lines
// written so far.
CheckResult RunCalculation(const ProjectState& p, ReportText& report, RunMessages& messages,
                           ScanMethod scan = ScanMethod::kFast);

}  // namespace vertan
