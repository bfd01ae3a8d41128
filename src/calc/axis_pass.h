// Report sections 5 and 6: the compressed zone, the limit moment and the limit axial force
// about one axis. The pass about Z is the pass about Y with the section's sides exchanged.
#pragma once

#include "calc/axis_scan.h"
#include "calc/check_inputs.h"
#include "calc/stage_output.h"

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

// The second method ended with no equilibrium of the compressed zone: its least delta stays
// above the limit. Such a pass's limit force proves nothing.
bool HeightNotFound(const AxisPassResult& r);

AxisSection MakeAxisSection(const CheckInputs& c, Axis axis);

// What a pass reads besides the section: the axial force, the limiting relative height and the
// eccentricity in the pass's plane (e_1,z about Y, e_1,y about Z).
struct AxisLoad {
    double Nx = 0, xi_R = 0, e = 0;
};

// The centroid of the compressed concrete and the limit moment at height x.
void LimitMoment(const AxisSection& a, double x, double tr, double& ac, double& M_max);

// Computes the pass and writes its report lines as it goes, so a fault leaves the lines
// written before it.
AxisPassResult RunAxisPass(StageOutput& w, const CheckInputs& c, const AxisLoad& load, Axis axis,
                           ScanMethod scan);

}  // namespace vertan
