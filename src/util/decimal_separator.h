// The one rule for the decimal separator the window and vertan-report use: the locale's when it
// is a point, the comma otherwise (project defaults are written with a comma, and only a point
// or a comma is read back as one).
#pragma once

#include <string_view>

namespace vertan {

constexpr char DecimalSeparatorFor(std::string_view localeDecimalPoint) {
    return localeDecimalPoint == "." ? '.' : ',';
}

}  // namespace vertan
