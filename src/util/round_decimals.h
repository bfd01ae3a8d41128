// Rounding to n decimals with an exact half going up (towards +infinity), negatives too.
#pragma once

namespace vertan {

double RoundDecimals(double x, int n);

}  // namespace vertan
