// One press of «Рассчитать» as the window runs it: the materials recomputed, the report
// emptied, the steel and the section updated with the picture, the check written into the
// report, then the results display.
#pragma once

#include "calc/calculation_run.h"
#include "calc/results_display.h"
#include "drawing/canvas.h"
#include "model/project_state.h"

namespace vertan {

// A fault throws (ConversionError, ArithmeticError, ScanError): the report keeps the lines
// written so far and `display` keeps the previous run's state. Returns the check's result.
CheckResult PressCalculate(ProjectState& p, ReportText& report, ResultsDisplay& display,
                           RunMessages& messages, Canvas* canvas,
                           ScanMethod scan = ScanMethod::kFast);

}  // namespace vertan
