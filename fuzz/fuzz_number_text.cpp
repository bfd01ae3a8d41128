// NumberFromText and its two plain relatives on any text: a finite number or ConversionError,
// and a number only where the C library reads the same value from the same digits.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/number_text.h"
#include "util/errors.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: «%.*s»\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only texts made of these can be numbers under the rule; anything else must fail.
bool NumberAlphabet(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == 'e' ||
              c == 'E' || IsBlank(c)))
            return false;
    return true;
}

// strtod in the C locale on the text with the decimal separators made points. Returns false
// when it does not take the whole text (blanks around it aside).
bool ReferenceValue(std::string_view text, std::string_view separators, double& value) {
    std::string s(text);
    while (!s.empty() && IsBlank(s.back())) s.pop_back();
    size_t start = 0;
    while (start < s.size() && IsBlank(s[start])) ++start;
    s.erase(0, start);
    if (s.empty() || !NumberAlphabet(s)) return false;
    // strtod skips blanks of its own and takes a sign only at the front; so does the rule.
    if (IsBlank(s[0])) return false;
    for (char& c : s) {
        if (IsBlank(c)) return false;  // a blank inside a number
        if (separators.find(c) != std::string_view::npos)
            c = '.';
        else if (c == '.' || c == ',')
            return false;  // not the separator of this conversion
    }
    char* end = nullptr;
    errno = 0;
    value = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(value);
}

void CheckAgainstReference(std::string_view text, std::string_view separators, bool converted,
                           double value) {
    double expected = 0;
    const bool reference = ReferenceValue(text, separators, expected);
    if (converted) {
        if (!std::isfinite(value)) Fail("not finite", text);
        if (!reference) Fail("converted a text that is not a number", text);
        // A magnitude below the smallest normal double may read as zero.
        const bool tiny = std::fabs(expected) < DBL_MIN && value == 0.0;
        if (value != expected && !tiny) Fail("value differs from strtod", text);
    } else if (reference) {
        Fail("refused a number", text);
    }
}

void CheckDecimal(std::string_view text, std::string_view separators, char localeSeparator) {
    bool converted = false;
    double value = 0;
    try {
        value = localeSeparator ? vertan::LocaleNumberFromText(text, localeSeparator)
                                : vertan::NumberFromText(text);
        converted = true;
    } catch (const vertan::ConversionError& e) {
        if (e.text() != text) Fail("error does not name the text", text);
    }
    CheckAgainstReference(text, separators, converted, value);
}

void CheckInteger(std::string_view text) {
    try {
        const int v = vertan::IntFromText(text);
        const long long expected = std::strtoll(std::string(text).c_str(), nullptr, 10);
        if (v != expected) Fail("integer differs from strtoll", text);
    } catch (const vertan::ConversionError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckDecimal(text, ".,", 0);
    CheckDecimal(text, ",", ',');
    CheckDecimal(text, ".", '.');
    CheckInteger(text);
    return 0;
}
