// One segment of a dimension chain: two extension lines, the dimension line overshooting them,
// a slash tick at each end and the written length. Ends are in millimetres along the chain's
// side (y for the bottom and top chains, z for the right and left ones).
#pragma once

#include <string>

#include "drawing/canvas.h"
#include "drawing/pixel_frame.h"

namespace vertan {

// The written length of a segment: p2 − p1 rounded to whole millimetres, a minus sign when
// negative. Throws ArithmeticError when the difference overflows.
std::string DimensionText(double p1, double p2);

void DimensionBottom(Canvas& canvas, const PixelFrame& f, double p1, double p2);
void DimensionTop(Canvas& canvas, const PixelFrame& f, double p1, double p2);
void DimensionRight(Canvas& canvas, const PixelFrame& f, double p1, double p2);
void DimensionLeft(Canvas& canvas, const PixelFrame& f, double p1, double p2);

}  // namespace vertan
