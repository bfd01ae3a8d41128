// Text to number, as the program reads every input at the moment of use.
#pragma once

#include <string>
#include <string_view>

namespace vertan {

// Every "." and "," counts as the decimal separator; blanks before and after are ignored;
// optional sign and exponent. Empty text, letters, two separators, blanks inside,
// "inf" / "nan" and magnitudes beyond a double throw ConversionError naming the text.
double NumberFromText(std::string_view text);

// Plain decimal conversion with only `separator` as the decimal separator (the locale's own
// conversion, used for the spacing lines of project files).
double LocaleNumberFromText(std::string_view text, char separator);

// Plain integer conversion (list item texts, position and flag lines).
int IntFromText(std::string_view text);

}  // namespace vertan
