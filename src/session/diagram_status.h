// The line above the three diagrams: what their marks mean, and which diagram could not be
// drawn and why; «Диаграммы не построены» only when none could.
#pragma once

#include <array>
#include <string>

#include "drawing/diagram_plot.h"

namespace vertan {

std::string DiagramStatus(const std::array<DiagramPlot, 3>& plots);

}  // namespace vertan
