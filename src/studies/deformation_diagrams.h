// The interaction diagrams of the deformation check: in the same three planes as the limit-force
// curves (N–My with Mz held, N–Mz with My held, My–Mz with N held; loads as magnitudes), the
// boundary of the loads that RunDeformationCheck ensures. A load is turned into design forces
// (e0 with its accidental floor, η at N and e0) before the section carries it, so each curve is
// the ultimate surface cut at the right force and mapped back through that turn.
#pragma once

#include "calc/check_inputs.h"
#include "studies/interaction_diagrams.h"

namespace vertan {

struct DeformationDiagrams {
    PlaneDiagram nMy, nMz, myMz;
    std::string error;  // why no diagram at all can be made: the model's section cannot be formed
    bool cancelled = false;
    long resultants = 0;  // stress resultants computed, for the benchmarks
};

// Uses the accuracy's chord and bracket shares and its first round of forces.
DeformationDiagrams ComputeDeformationDiagrams(const CheckInputs& in,
                                               const DiagramControl& control = {},
                                               const DiagramAccuracy& accuracy = {});

}  // namespace vertan
