// The two stages that open every section update, before the bars are known.
#include "drawing/section_drawing.h"
#include "util/checked_math.h"

namespace vertan {

void BlankPicture(Canvas& c) {
    c.SetBrushColor(colours::kWhite);
    c.FillRect(0, 0, c.Width(), c.Height());
    // The frame uses whatever pen the previous drawing left: black, width 1.
    c.Rectangle(0, 0, c.Width(), c.Height());
}

// A zero size stops the update like any other arithmetic fault, with a message naming the
// size; a negative size gives a negative scale and the picture draws what the numbers say.
float DrawingScale(int W, int Hp, double H, double B, double hst, double b) {
    float k =
        ToSingle(Div(Hp - 110, NonZero(H,
                                       "Высота поперечного сечения H равна нулю — масштаб рисунка "
                                       "сечения не определён")));
    const double candidates[] = {
        Div(W - 110, NonZero(B,
                             "Ширина поперечного сечения B равна нулю — масштаб рисунка "
                             "сечения не определён")),
        Div(Hp - 110, hst), Div(W - 110, b)};
    for (const double c : candidates)
        if (c < k) k = ToSingle(c);
    return k;
}

}  // namespace vertan
