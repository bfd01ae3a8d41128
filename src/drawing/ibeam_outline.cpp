// The rolled I-beam as one polygon: each fillet between web and flange is cut by two straight
// edges meeting at the fillet's 45° point, rounded to a whole pixel.
#include <cmath>

#include "drawing/pixel_frame.h"
#include "drawing/section_drawing.h"
#include "util/round_decimals.h"

namespace vertan {

std::array<PixelPoint, 21> IBeamOutline(int X0, int Y0, double s, double hw, double b, double t,
                                        double radius, float k) {
    const double R = radius * k;
    // 45/57.3 is the angle in radians with the program's own 180/π.
    const double F = RoundDecimals(R - std::cos(45 / 57.3) * R, 0);
    const double x0 = X0, y0 = Y0;
    const double xr = x0 + k * (b + s) / 2;  // right face of the web
    const double xl = x0 + k * (b - s) / 2;  // left face of the web
    const double xe = x0 + k * b;            // right flange tips
    const double yt = y0 + k * t;            // underside of the top flange
    const double yb = y0 + k * (hw + t);     // top of the bottom flange
    const double ybot = y0 + k * (hw + 2 * t);
    auto P = [](double x, double y) { return PixelPoint{Px(x), Px(y)}; };
    return {P(x0, y0),     P(xe, y0),     P(xe, yt),         P(xr + R, yt), P(xr + F, yt + F),
            P(xr, yt + R), P(xr, yb - R), P(xr + F, yb - F), P(xr + R, yb), P(xe, yb),
            P(xe, ybot),   P(x0, ybot),   P(x0, yb),         P(xl - R, yb), P(xl - F, yb - F),
            P(xl, yb - R), P(xl, yt + R), P(xl - F, yt + F), P(xl - R, yt), P(x0, yt),
            P(x0, y0)};
}

}  // namespace vertan
