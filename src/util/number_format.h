// Number to text in the forms the program shows and prints. The decimal separator is a value
// handed in by the caller; nothing here reads global locale state.
#pragma once

#include <string>

namespace vertan {

// Fixed pattern with `decimals` digits after the separator ("0", "0.0" … "0.0000"):
// at least one integer digit, no grouping, "-" only when the rounded value is not zero.
std::string FormatFixed(double value, int decimals, char separator);

// General format: shortest form with up to 15 significant digits, no trailing zeros,
// exponent only for very large or very small magnitudes.
std::string FormatGeneral(double value, char separator);

}  // namespace vertan
