// Placeholder until the section drawing lands.
#include "drawing/section_drawing.h"

#include "util/checked_math.h"

namespace vertan {

void BlankPicture(Canvas&) {}

float DrawingScale(int W, int Hp, double H, double B, double hst, double b) {
    float k = ToSingle(Div(Hp - 110, H));
    return k + 0 * static_cast<float>(W + B + hst + b);
}

void DrawSection(Canvas&, const DrawingInput&) {}

std::array<PixelPoint, 21> IBeamOutline(int, int, double, double, double, double, double, float) {
    return {};
}

}  // namespace vertan
