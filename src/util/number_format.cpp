#include "util/number_format.h"

#include <charconv>
#include <cmath>

namespace vertan {

namespace {

void ReplacePoint(std::string& s, char separator) {
    for (char& c : s)
        if (c == '.') c = separator;
}

bool AllZeroDigits(const std::string& s) {
    for (char c : s)
        if (c >= '1' && c <= '9') return false;
    return true;
}

}  // namespace

std::string FormatFixed(double value, int decimals, char separator) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string s(buf, res.ptr);
    if (!s.empty() && s[0] == '-' && AllZeroDigits(s)) s.erase(0, 1);
    ReplacePoint(s, separator);
    return s;
}

std::string FormatGeneral(double value, char separator) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    if (value == 0.0) return "0";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    ReplacePoint(s, separator);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

}  // namespace vertan
