// vertan-report --diagrams and --diagrams-svg: the three interaction diagrams of the opened
// project as JSON (kN and kN·m, first quadrant, each boundary in order along it) and as
// pictures.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "studies/deformation_diagrams.h"
#include "studies/diagram_plots.h"
#include "studies/interaction_diagrams.h"

namespace vertan {

// {"N_My": {"Mz": …, "points": [[N, My], …], "pieces": [n, …]}, "N_Mz": …, "My_Mz": …,
// "error": null}. "pieces" counts the points of each piece where a boundary has gaps; a diagram
// that cannot be made has no points and its own "error"; "error" at the top names the first
// reason.
// With the deformation check's diagrams (the project asks for that check), each diagram's
// object also has "ndm": {"points": …, "pieces": …, "error": …}, its boundary by the same rules.
std::string DiagramsJson(const InteractionDiagrams& d,
                         const DeformationDiagrams* deformation = nullptr);

// Whether every diagram was made (and every deformation boundary, when given).
bool AllDiagramsMade(const InteractionDiagrams& d,
                     const DeformationDiagrams* deformation = nullptr);

// Writes one plot's picture to a file; returns an error text on failure.
using DiagramSvgWriter =
    std::function<std::optional<std::string>(const DiagramPlot& plot, const std::string& path)>;

}  // namespace vertan
