#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "util/errors.h"

namespace vertan {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The power of ten of a canonical decimal ("-0.0123e5" gives 4: 0.123·10⁴), the exponent
// saturated far beyond the range of a double. The sign of the exponent alone does not tell an
// overflow from an underflow: "4444…(320 digits)e-2" is huge, "0.000…(400 zeros)1e5" tiny.
long long DecimalOrder(std::string_view canonical) {
    const size_t e = std::min(canonical.find('e'), canonical.size());
    const std::string_view mantissa = canonical.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;  // zero has no order
    long long order = first < point ? static_cast<long long>(point - first)
                                    : -static_cast<long long>(first - point - 1);
    long long exponent = 0;
    bool negative = false;
    for (size_t i = e + 1; i < canonical.size(); ++i) {
        if (canonical[i] == '-') negative = true;
        if (IsDigit(canonical[i]) && exponent < 1000000)
            exponent = exponent * 10 + (canonical[i] - '0');
    }
    return order + (negative ? -exponent : exponent);
}

// Parses [sign] digits [sep digits] [e [sign] digits] where sep is any char in `seps`.
bool ParseDecimal(std::string_view s, std::string_view seps, double& out) {
    // The canonical text takes at most one character for each of the text's; a short one (every
    // number a box holds, as a rule) is built on the stack.
    char local[64];
    std::string longer;
    char* canonical = local;
    if (s.size() > sizeof local) {
        longer.resize(s.size());
        canonical = longer.data();
    }
    size_t n = 0;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) canonical[n++] = s[i++];
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) canonical[n++] = s[i++], ++digits;
    if (i < s.size() && seps.find(s[i]) != std::string_view::npos) {
        canonical[n++] = '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) canonical[n++] = s[i++], ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        canonical[n++] = 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) canonical[n++] = s[i++];
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) canonical[n++] = s[i++], ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;
    // from_chars ignores the C locale, which the windowing toolkit sets from the environment.
    const char* first = canonical;
    const char* last = canonical + n;
    if (*first == '+') ++first;
    double v = 0;
    const auto res = std::from_chars(first, last, v);
    if (res.ptr != last) return false;
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow fails; a magnitude below the smallest double reads as zero.
        if (DecimalOrder(std::string_view(canonical, n)) > 0) return false;
        v = 0.0;
    } else if (res.ec != std::errc() || !std::isfinite(v)) {
        return false;
    }
    out = v;
    return true;
}

}  // namespace

double NumberFromText(std::string_view text) {
    double v = 0;
    if (!ParseDecimal(TrimBlanks(text), ".,", v)) throw ConversionError(std::string(text));
    return v;
}

double LocaleNumberFromText(std::string_view text, char separator) {
    double v = 0;
    const char seps[2] = {separator, '\0'};
    if (!ParseDecimal(TrimBlanks(text), std::string_view(seps, 1), v))
        throw ConversionError(std::string(text));
    return v;
}

int IntFromText(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) throw ConversionError(std::string(text));
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i])) throw ConversionError(std::string(text));
        v = v * 10 + (s[i] - '0');
        if (v > std::numeric_limits<int>::max()) throw ConversionError(std::string(text));
    }
    return static_cast<int>(negative ? -v : v);
}

}  // namespace vertan
