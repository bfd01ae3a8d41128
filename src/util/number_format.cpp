#include "util/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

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

// Whether the exact binary value lies exactly halfway between two printable values: its exact
// decimal expansion ends in a single 5 right after the last printed decimal.
bool IsExactTie(double value, int decimals) {
    // A tie is (n + 1/2) / 10^d, so value · 2^(d+1) = (2n + 1) / 5^d; a binary fraction equals
    // that only when it is an odd whole number. Most values fail this at once, without the long
    // expansion below.
    if (decimals >= 0) {
        const double scaled = std::ldexp(value, decimals + 1);
        if (std::isfinite(scaled) && std::fabs(std::fmod(scaled, 2.0)) != 1.0) return false;
    }
    char buf[420];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals + 30);
    const std::string_view s(buf, res.ptr - buf);
    const size_t point = s.find('.');
    if (point == std::string_view::npos) return false;
    const size_t half = point + 1 + decimals;
    return s[half] == '5' && s.find_first_not_of('0', half + 1) == std::string_view::npos;
}

// Adds one unit in the last place to a string of digits (with an optional point inside).
void IncrementLastDigit(std::string& s) {
    for (size_t i = s.size(); i-- > 0;) {
        if (s[i] == '.' || s[i] == '-') continue;
        if (s[i] != '9') {
            ++s[i];
            return;
        }
        s[i] = '0';
    }
    s.insert(s[0] == '-' ? 1 : 0, 1, '1');
}

namespace {

// A finite value printed with `decimals` decimals.
std::string FormatFixedOnce(double value, int decimals, char separator) {
    char buf[420];
    std::string s;
    if (IsExactTie(value, decimals)) {
        // An exact half goes away from zero, as engineers read "292,5" → "293".
        auto res =
            std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals + 1);
        s.assign(buf, res.ptr - 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        IncrementLastDigit(s);
    } else {
        auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
        s.assign(buf, res.ptr);
    }
    if (!s.empty() && s[0] == '-' && AllZeroDigits(s)) s.erase(0, 1);
    ReplacePoint(s, separator);
    return s;
}

// The texts FormatFixed made last on this thread, by value, decimals and separator: the refresh
// step shows the same few material values again after every input, and printing a fixed number
// of decimals exactly costs far more than finding it here.
struct FixedText {
    bool made = false;
    std::uint64_t bits = 0;
    int decimals = 0;
    char separator = 0;
    unsigned char size = 0;
    char text[30] = {};
};
constexpr std::size_t kFixedTexts = 16;
thread_local std::array<FixedText, kFixedTexts> fixedTexts;

FixedText& FixedTextSlot(std::uint64_t bits, int decimals, char separator) {
    const std::uint64_t mixed = (bits ^ (bits >> 29) ^ (bits >> 47)) * 0x9E3779B97F4A7C15ull +
                                static_cast<std::uint64_t>(decimals) * 31 +
                                static_cast<unsigned char>(separator);
    return fixedTexts[mixed >> 60];
}

}  // namespace

std::string FormatFixed(double value, int decimals, char separator) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    FixedText& kept = FixedTextSlot(bits, decimals, separator);
    if (kept.made && kept.bits == bits && kept.decimals == decimals && kept.separator == separator)
        return std::string(kept.text, kept.size);
    std::string s = FormatFixedOnce(value, decimals, separator);
    if (s.size() <= sizeof kept.text) {
        kept.made = true;
        kept.bits = bits;
        kept.decimals = decimals;
        kept.separator = separator;
        kept.size = static_cast<unsigned char>(s.size());
        std::copy(s.begin(), s.end(), kept.text);
    }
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
