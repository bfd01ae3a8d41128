/*
 * Compares nothing itself: it supplies the required bar percentage for a slenderness, the
 * slenderness of the concrete rectangle, and the percentage actually placed. The dimensions are
 * read from the project's input texts on each call.
 */
#include "calc/minimum_reinforcement.h"

#include <algorithm>
#include <cmath>

#include "calc/section_layout.h"
#include "model/number_text.h"
#include "util/checked_math.h"

namespace vertan {

double MinimumBarPercentage(double slenderness) {
    if (slenderness <= kStockySlenderness) return kLeastBarPercentStocky;
    if (slenderness >= kSlenderSlenderness) return kLeastBarPercentSlender;
    // Halfway, at slenderness 52, this gives 0.1 + 0.15 · 35 / 70 = 0.175.
    return kLeastBarPercentStocky + (kLeastBarPercentSlender - kLeastBarPercentStocky) *
                                        (slenderness - kStockySlenderness) /
                                        (kSlenderSlenderness - kStockySlenderness);
}

double ConcreteSlenderness(const ProjectState& p) {
    const ColumnInput& in = p.input;
    const double H = std::fabs(NumberFromText(in.ED_H));
    const double B = std::fabs(NumberFromText(in.ED_B));
    const double L = std::fabs(NumberFromText(in.ED_L));
    const double iY = H / std::sqrt(12.0);  // about Y: distances along H
    const double iZ = B / std::sqrt(12.0);
    // Each axis keeps its own length factor, so the longer side can govern: with L = 3000, H =
    // 600, B = 400 and factors 2 and 1, about 34.6 against 26.0.
    const double lambdaY = Div(L * LengthFactor(in.CB_L0_Y), iY);
    const double lambdaZ = Div(L * LengthFactor(in.CB_L0_Z), iZ);
    return std::max(lambdaY, lambdaZ);
}

double BarPercentage(const ProjectState& p) {
    const double H = NumberFromText(p.input.ED_H);
    const double B = NumberFromText(p.input.ED_B);
    return Div(p.layout.ns * p.materials.Fs, B * H) * 100;
}

}  // namespace vertan
