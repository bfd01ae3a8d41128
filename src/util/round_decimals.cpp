#include "util/round_decimals.h"

#include <cmath>

namespace vertan {

double RoundDecimals(double x, int n) {
    const double c = std::pow(10.0, n);
    const double y = x * c;
    // Beyond 2^53 every double is whole already; scaling one near the top of the range would
    // overflow and turn a finite value into an infinite one.
    if (!std::isfinite(y)) return x;
    const double f = std::floor(y);
    const double g = std::ceil(y);
    return (g - y > y - f) ? f / c : g / c;
}

}  // namespace vertan
