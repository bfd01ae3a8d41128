// The four dimension chains around the section: bar positions along the bottom, rows along the
// right, the steel across the top and down the left.
#pragma once

#include "drawing/canvas.h"
#include "drawing/pixel_frame.h"
#include "drawing/section_drawing.h"

namespace vertan {

void DrawDimensionChains(Canvas& canvas, const PixelFrame& f, const DrawingInput& in);

}  // namespace vertan
