// Report section 2: the reduced section, the slenderness about each axis and, above a
// slenderness of 14, the stiffness, the critical force and the deflection factor.
#pragma once

#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/project_state.h"
#include "report/report_text.h"

namespace vertan {

void ComputeDeflection(ReportWriter& w, const ProjectState& p, CalcState& s, RunMessages& messages);

}  // namespace vertan
