// A root of a function of one variable within a bracket, by the Illinois rule: the secant step
// of regula falsi, with the value kept at the end that stays halved so that neither end sticks.
#pragma once

#include <algorithm>
#include <cmath>

namespace vertan {

// A root of f between a and b, where fa = f(a) and fb = f(b) have opposite signs (neither zero).
// Stops once the bracket is narrower than `tolerance`, f vanishes or after 100 steps, and
// returns the end of the last bracket whose value has the sign of fa (so a root of an
// "inside" f > 0 comes back inside).
template <typename F>
double IllinoisRoot(F&& f, double a, double fa, double b, double fb, double tolerance) {
    const bool signA = fa > 0;
    int kept = 0;  // which end was kept the last step: −1 a, 1 b
    for (int i = 0; i < 100 && std::fabs(b - a) > tolerance; ++i) {
        double c = b - fb * (b - a) / (fb - fa);
        if (!(c > std::min(a, b) && c < std::max(a, b))) c = (a + b) / 2;
        const double fc = f(c);
        if (fc == 0) return c;
        if ((fc > 0) == signA) {
            a = c, fa = fc;
            if (kept == 1) fb /= 2;
            kept = 1;
        } else {
            b = c, fb = fc;
            if (kept == -1) fa /= 2;
            kept = -1;
        }
    }
    return a;
}

}  // namespace vertan
