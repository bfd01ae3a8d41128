// The section update: count lists, spacings, bar placement around the I-beam, then the
// constructive checks with their message.
#pragma once

#include "model/corner_offsets.h"
#include "model/project_state.h"

namespace vertan {

// The largest bar count a list may offer for a side S and bar radius r (at least 2, at most 30).
int CountListBound(double S, double r);

// Places the bars of `layout` (n_row, n_col, steps and gaps already set).
void PlaceBars(BarLayout& layout, const RowSpacing& spacing, bool edgesOnly, double H, double B,
               double da, const CornerOffsets& offsets, const SteelSection& steel);

// Rebuilds the count lists, the layout, the check message and the enabled state of the
// calculate command. The picture is the session's: it blanks it and takes the drawing scale
// before this, and draws after it.
void UpdateSection(ProjectState& p);

// The effective-length factor of an item such as "0,7L": its text without the fourth character.
double LengthFactor(ListPosition position);

}  // namespace vertan
