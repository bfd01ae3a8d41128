// The curves of the deformation diagrams, one at a time (studies/deformation_diagrams.h).
#pragma once

#include <stop_token>

#include "calc/deformation_loads.h"
#include "calc/deformation_section.h"
#include "studies/interaction_diagrams.h"

namespace vertan {

struct CurveContext {
    const DeformationSection& section;
    const DeformationLoads& loads;
    const DiagramAccuracy& accuracy;
    std::stop_token stop;
    long resultants = 0;
    bool cancelled = false;
};

// The N–M curve whose moment `varied` (Axis::Z: My, whose e0_z is about Z; Axis::Y: Mz) grows
// while the other moment is held at `held` (N·mm).
PlaneDiagram TraceForceCurve(CurveContext& c, Axis varied, double held);

// The My–Mz curve at the axial force N (N).
PlaneDiagram TraceMomentCurve(CurveContext& c, double N);

}  // namespace vertan
