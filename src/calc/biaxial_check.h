// Report sections 7 and 8: the ultimate axial force, the check under biaxial bending, the
// utilisation factor and the verdict; then the results display.
#pragma once

#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/project_state.h"
#include "report/report_text.h"

namespace vertan {

// The buckling coefficient for λ: long-term loads piecewise linear through (6; 0.92),
// (10; 0.90), (15; 0.80), (20; 0.60); short-term loads 0.9 − 0.005·(λ − 10) unclamped.
double BucklingCoefficient(double lambda, bool longTerm);

// Writes sections 7 and 8 and fills the results display.
void ComputeBiaxialCheck(ReportWriter& w, const ProjectState& p, const CalcState& s,
                         ResultsDisplay& display);

}  // namespace vertan
