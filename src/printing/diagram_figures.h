// The interaction diagrams of a run's project as figures of the printed document, drawn by the
// same charts as the window's diagrams.
#pragma once

#include <vector>

#include "model/project_state.h"
#include "printing/page_flow.h"

namespace vertan::printing {

inline constexpr double kPrintedDiagramMm = 110.0;

// The three diagrams with the design point; none when no diagram can be made (the run is not
// valid), and a diagram without its curve says why under its title.
std::vector<FigureContent> DiagramFigures(const ProjectState& project);

}  // namespace vertan::printing
