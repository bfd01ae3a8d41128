// The interaction diagrams of the project as the main window holds it, and what each of the
// three pictures shows: the curves in kN and kN·m, mirrored to both signs of the moments (the
// check ignores signs), the axis titles, the design point and the load cases with their verdicts.
#pragma once

#include <array>

#include "drawing/diagram_plot.h"
#include "model/project_state.h"
#include "studies/case_check.h"
#include "studies/interaction_diagrams.h"

namespace vertan {

// The diagrams of the main window's inputs and loads. None while the constructive checks
// disable «Рассчитать» (`error` is then their message) or a box does not hold a number.
InteractionDiagrams ProjectDiagrams(const ProjectState& p, const DiagramControl& control = {});

// kmax of the project's check with the loads of a point of a picture, the load the diagram
// holds as the main window has it; NaN when the check stops on a fault or a run check fails
// (the main window shows "***" then).
double DiagramKmaxAt(const ProjectState& p, DiagramKind kind, PlotPoint at);

// The three pictures of computed diagrams, with the design point of the project's loads.
std::array<DiagramPlot, 3> DiagramPlots(const InteractionDiagrams& d, const ProjectState& p);

// The checked rows of the project's load-case table as points on each picture that has a curve,
// coloured by each row's own verdict, the governing row marked. A row is placed by its own loads
// while the curve holds the main window's third load and duration, so only its colour is exact.
void AddCaseMarkers(std::array<DiagramPlot, 3>& plots, const ProjectState& p,
                    const CaseCheckState& checks);

// What the diagrams are computed from, as one text: equal texts give equal diagrams, so a change
// elsewhere (a load case's result) needs no new computation. Empty when the project cannot be
// written out, and then equal to nothing.
std::string DiagramInputsKey(const ProjectState& p);

}  // namespace vertan
