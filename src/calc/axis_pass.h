// Report sections 5 and 6: the compressed zone, the limit moment and the limit axial force
// about one axis. The pass about Z is the pass about Y with the section's sides exchanged.
#pragma once

#include "calc/axis_scan.h"
#include "calc/calc_state.h"
#include "calc/project_state.h"
#include "report/report_text.h"

namespace vertan {

enum class Axis { Y, Z };

// Everything one pass prints and keeps, for the report and for the tests.
struct AxisPassResult {
    double x1 = 0;  // method 1
    Zoning zoning1;
    double h0_1 = 0;
    bool conditionMet = true;
    bool method2 = false;
    AcceptedHeightResult m2;
    double x = 0;  // final height
    double ac = 0, M_max = 0, N_max = 0;
};

AxisSection MakeAxisSection(const ProjectState& p, const CalcState& s, Axis axis);

// The centroid of the compressed concrete and the limit moment at height x.
void LimitMoment(const AxisSection& a, double x, double tr, double& ac, double& M_max);

// Computes the pass and writes its report lines as it goes, so a fault leaves the lines
// written before it.
AxisPassResult RunAxisPass(ReportWriter& w, const ProjectState& p, const CalcState& s, Axis axis);

}  // namespace vertan
