// The interaction diagrams of the project as the main window holds it, and their three plots:
// each boundary in kN and kN·m, mirrored to both signs of the moments (the check ignores signs),
// the axis titles, and the marks of the design point and the load cases with their verdicts.
#pragma once

#include <array>

#include "drawing/diagram_plot.h"
#include "model/project_state.h"
#include "studies/case_check.h"
#include "studies/deformation_diagrams.h"
#include "studies/interaction_diagrams.h"

namespace vertan {

// The diagrams of the main window's inputs and loads. None while the constructive checks
// disable «Рассчитать» (`error` is then their message) or a box does not hold a number.
InteractionDiagrams ProjectDiagrams(const ProjectState& p, const DiagramControl& control = {});

// kmax of the project's check with the loads at a point of a plot, the load the diagram holds
// as the main window has it; NaN when the check stops on a fault or a run check fails
// (the main window shows "***" then).
double DiagramKmaxAt(const ProjectState& p, DiagramKind kind, PlotPoint at);

// k (НДМ) of the deformation check with the loads at a point of a plot, as the box «k (НДМ)»
// writes it; empty when the check stops on a fault.
std::string DiagramDeformationFactorAt(const ProjectState& p, DiagramKind kind, PlotPoint at);

// The plots of the three computed diagrams, each with the mark of the project's design point.
std::array<DiagramPlot, 3> DiagramPlots(const InteractionDiagrams& d, const ProjectState& p);

// The deformation check's diagrams of the main window's inputs and loads, on the same terms as
// ProjectDiagrams.
DeformationDiagrams ProjectDeformationDiagrams(const ProjectState& p,
                                               const DiagramControl& control = {});

// The deformation check's boundaries beside the limit-force ones on the plots (shown both), and
// the design point's label with its k (НДМ) beside its kmax.
void AddDeformationBoundaries(std::array<DiagramPlot, 3>& plots, const DeformationDiagrams& d,
                              const ProjectState& p);

// The plots with the boundaries `which` shown, where a plot has both.
void ShowBoundaries(std::array<DiagramPlot, 3>& plots, DiagramBoundaries which);

// The checked rows of the project's load-case table as marks on each plot that has a boundary,
// coloured by each row's own verdict, the governing row told apart. A row is placed by its own
// loads while the diagram holds the main window's third load and duration, so only its colour is
// exact.
void AddCaseMarks(std::array<DiagramPlot, 3>& plots, const ProjectState& p,
                  const CaseCheckState& checks);

// What the diagrams are computed from, as one text: equal texts give equal diagrams, so a change
// elsewhere (a load case's result) needs no new computation. Empty when the project cannot be
// written out, and then equal to nothing.
std::string DiagramInputsKey(const ProjectState& p);

}  // namespace vertan
