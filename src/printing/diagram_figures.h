// The plots of a run's project's interaction diagrams as figures of the printed document, drawn
// by the same charts as the window's.
#pragma once

#include <vector>

#include "model/project_state.h"
#include "printing/page_flow.h"

namespace vertan::printing {

inline constexpr double kDiagramFigureMm = 110.0;

// The three plots with the design point; none when no diagram can be made (the run is not
// valid), and a plot without its boundary says why under its title.
std::vector<FigureContent> DiagramFigures(const ProjectState& project);

}  // namespace vertan::printing
