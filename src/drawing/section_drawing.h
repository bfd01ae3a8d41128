// The scaled drawing of the column section: concrete, bars, the I-beam outline with its
// fillets, the two axes and four dimension chains. Every coordinate is worked out in floating
// point and truncated towards zero on its way to the canvas.
#pragma once

#include <array>

#include "drawing/canvas.h"
#include "model/bar_layout.h"
#include "model/row_spacing.h"

namespace vertan {

inline constexpr int kPictureWidth = 458;
inline constexpr int kPictureHeight = 417;

// White fill of the whole picture and a one-pixel frame with the pen the canvas holds.
void BlankPicture(Canvas& canvas);

// Pixels per millimetre, held in single precision: the smallest of (Hp − 110)/H,
// (W − 110)/B, (Hp − 110)/hst and (W − 110)/b, taken in that order. A zero size throws
// ArithmeticError.
float DrawingScale(int W, int Hp, double H, double B, double hst, double b);

struct DrawingInput {
    float k = 0;  // from DrawingScale
    double H = 0, B = 0, da = 0, a2 = 0;
    double b = 0, t = 0, hw = 0, s = 0;  // bst, tst, hwst, sst
    const BarLayout* layout = nullptr;   // null: no bars, no rows
    const GapArray* gapZ = nullptr;      // null: all gaps zero
};

// Everything after the blanking: concrete and bars, steel, axes, the four chains; ends with a
// black pen of width 1. A dimension too long for a double throws ArithmeticError.
void DrawSection(Canvas& canvas, const DrawingInput& in);

// The 21 points of the I-beam outline from the steel's top-left pixel (X0, Y0), the fillets as
// two straight edges meeting at 45°. The last point repeats the first.
std::array<PixelPoint, 21> IBeamOutline(int X0, int Y0, double s, double hw, double b, double t,
                                        double radius, float k);

}  // namespace vertan
