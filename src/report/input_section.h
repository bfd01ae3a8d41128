// Section 1 of the report, "1 ИСХОДНЫЕ ДАННЫЕ.": the input data, material and steel values in
// effect for the run. The run writes it in four pieces because it reads inputs and makes its
// checks between them.
#pragma once

#include "calc/calc_state.h"
#include "calc/project_state.h"
#include "report/report_text.h"

namespace vertan {

// Heading, 1.1 steel section and 1.2 concrete (up to the Eb1 line).
void WriteSteelAndConcrete(ReportWriter& w, const ProjectState& p);
// 1.3 bars.
void WriteBars(ReportWriter& w, const ProjectState& p);
// 1.4 loads (Nx, My, Mz already read into `s`).
void WriteLoads(ReportWriter& w, const ProjectState& p, const CalcState& s);
// 1.5 geometry (ending with the blank line after Lz).
void WriteGeometry(ReportWriter& w, const ProjectState& p, const CalcState& s);

}  // namespace vertan
