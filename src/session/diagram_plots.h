// The interaction diagrams of the project as the main window holds it, and what each of the
// three pictures shows: the curves in kN and kN·m, mirrored to both signs of the moments (the
// check ignores signs), the axis titles and the design point with its verdict.
#pragma once

#include <array>

#include "calc/interaction_diagrams.h"
#include "drawing/diagram_plot.h"
#include "model/project_state.h"

namespace vertan {

// The diagrams of the main window's inputs and loads. None while the constructive checks
// disable «Рассчитать» (`error` is then their message) or a box does not hold a number.
InteractionDiagrams ProjectDiagrams(const ProjectState& p, const DiagramControl& control = {});

// kmax of the project's check with the loads of a point of a picture, the load the diagram
// holds as the main window has it; NaN when the check stops on a fault.
double DiagramKmaxAt(const ProjectState& p, DiagramKind kind, PlotPoint at);

// The three pictures of computed diagrams, with the design point of the project's loads.
std::array<DiagramPlot, 3> DiagramPlots(const InteractionDiagrams& d, const ProjectState& p);

}  // namespace vertan
