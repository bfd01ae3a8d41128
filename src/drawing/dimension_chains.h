// The four dimension chains around the section: bar positions along the bottom, rows along the
// right, the steel across the top and down the left.
#pragma once

#include <vector>

#include "drawing/canvas.h"
#include "drawing/pixel_frame.h"
#include "drawing/section_drawing.h"

namespace vertan {

// One segment's ends in millimetres along its side, as the segment routines receive them.
struct ChainSegment {
    double p1 = 0, p2 = 0;
};

// The segments in drawing order; `in.layout` and `in.gapZ` must not be null.
struct ChainEnds {
    std::vector<ChainSegment> bottom, right, top, left;
};

ChainEnds DimensionChainEnds(const DrawingInput& in);

void DrawDimensionChains(Canvas& canvas, const PixelFrame& f, const DrawingInput& in);

}  // namespace vertan
