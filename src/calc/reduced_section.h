// The section reduced to concrete: bar and concrete inertias, reduced inertias and area.
#pragma once

#include "model/bar_layout.h"
#include "model/materials.h"
#include "model/steel_section.h"

namespace vertan {

struct ReducedSection {
    double alfa_st = 0, alfa_s = 0;
    double I_ys = 0, I_zs = 0;
    double I_yb = 0, I_zb = 0;
    double I_y_red = 0, I_z_red = 0;
    double Ared = 0;
};

// How the area term is grouped: the calculation adds B·H, then subtracts the bars and the
// steel one by one; the slenderness check first forms the net concrete area.
enum class AreaGrouping { kRunning, kNetConcrete };

// One pass over the placed bars; H and B in mm.
ReducedSection ComputeReducedSection(const MaterialSet& m, const SteelSection& st,
                                     const BarLayout& layout, double H, double B,
                                     AreaGrouping grouping);

}  // namespace vertan
