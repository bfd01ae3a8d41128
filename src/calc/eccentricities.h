// Report sections 3 and 4: the eccentricities of the axial force measured from the tensioned
// bars, and the limiting relative height of the compressed zone.
#pragma once

#include "calc/calc_state.h"
#include "calc/project_state.h"
#include "report/report_text.h"

namespace vertan {

void ComputeEccentricities(ReportWriter& w, CalcState& s);
void ComputeLimitingHeight(ReportWriter& w, const MaterialSet& m, CalcState& s);

}  // namespace vertan
