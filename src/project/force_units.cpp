/*
 * Turns the unit names and number cells of a force table into enums, factors and number text. Unit
 * text follows one path: lower case, then a key without blanks and joining marks, then a lookup of
 * the force, which moments share once their metre is cut off. Numbers take two steps:
 * PlainNumberText checks a cell and strips its grouping, and ScaledNumberText multiplies the text
 * it gave. The readers answer unreadable input with nullopt, and nothing is kept between calls.
 */
#include "project/force_units.h"

#include <charconv>
#include <cmath>

#include "model/number_text.h"
#include "util/errors.h"

namespace vertan {

namespace {

// Lower case for ASCII and the Cyrillic capitals (UTF-8), which is all a unit's text holds.
std::string Lowered(std::string_view s) {
    // In UTF-8 the small letters а–п keep the lead byte D0 of their capitals, but р–я stand under
    // D1, so the second half changes both bytes: Т (D0 A2) becomes т (D1 82). Other characters
    // pass through unchanged.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xD0 && i + 1 < s.size()) {
            const auto n = static_cast<unsigned char>(s[++i]);
            if (n >= 0x90 && n <= 0x9F) {  // А–П
                out += '\xD0';
                out += static_cast<char>(n + 0x20);
            } else if (n >= 0xA0 && n <= 0xAF) {  // Р–Я
                out += '\xD1';
                out += static_cast<char>(n - 0x20);
            } else {
                out += '\xD0';
                out += static_cast<char>(n);
            }
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The unit without blanks and the marks written between force and length.
std::string UnitKey(std::string_view text) {
    // Lowering comes first so that the small x and х in the list also remove their capitals.
    // «kN-m» gives "knm" and «тс·м» gives "тсм".
    std::string key = Lowered(text);
    for (std::string_view mark : {"\xC2\xB7", "\xE2\x8B\x85", "\xC3\x97", "\xC2\xA0", "*", "-", " ",
                                  ".", "x", "\xD1\x85" /* х */}) {
        for (std::size_t at = key.find(mark); at != std::string::npos; at = key.find(mark))
            key.erase(at, mark.size());
    }
    return key;
}

// The whole key must match, so a unit with anything left over, such as «кн/м», is refused rather
// than read as its beginning.
std::optional<ForceUnit> ForceFromKey(std::string_view key) {
    for (std::string_view k : {"кн", "kn"})
        if (key == k) return ForceUnit::Kilonewton;
    for (std::string_view k : {"т", "тс", "t", "tf", "tonf"})
        if (key == k) return ForceUnit::Tonne;
    for (std::string_view k : {"мн", "mn"})
        if (key == k) return ForceUnit::Meganewton;
    return std::nullopt;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blank that starts at `s[i]`, by its length in bytes, or 0.
std::size_t BlankAt(std::string_view s, std::size_t i) {
    // The caller guarantees i < s.size(). The length is returned because the wider blanks take two
    // or three bytes, which must be skipped together.
    if (s[i] == ' ') return 1;
    for (std::string_view blank : {"\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"})
        if (s.substr(i, blank.size()) == blank) return blank.size();
    return 0;
}

std::string_view WithoutBlanksAround(std::string_view s) {
    while (!s.empty() && (BlankAt(s, 0) || s.front() == '\t'))
        s.remove_prefix(s.front() == '\t' ? 1 : BlankAt(s, 0));
    // From the end a blank of several bytes shows only its last byte, so each whole sequence is
    // compared with the tail. The loop goes on until a pass removes nothing, since different
    // blanks may be mixed.
    while (!s.empty()) {
        if (s.back() == ' ' || s.back() == '\t') {
            s.remove_suffix(1);
            continue;
        }
        bool trimmed = false;
        for (std::string_view blank : {"\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"})
            if (s.size() >= blank.size() && s.substr(s.size() - blank.size()) == blank) {
                s.remove_suffix(blank.size());
                trimmed = true;
                break;
            }
        if (!trimmed) break;
    }
    return s;
}

}  // namespace

double KilonewtonsPer(ForceUnit unit) {
    switch (unit) {
        case ForceUnit::Kilonewton:
            return 1;
        case ForceUnit::Tonne:
            return kKilonewtonsPerTonne;
        case ForceUnit::Meganewton:
            return 1000;
    }
    // Reached only by a value outside the enum; the number then stays unscaled.
    return 1;
}

// The metre is common to all three units, so the factors equal those of the forces.
double KilonewtonMetresPer(MomentUnit unit) {
    switch (unit) {
        case MomentUnit::KilonewtonMetre:
            return 1;
        case MomentUnit::TonneMetre:
            return kKilonewtonsPerTonne;
        case MomentUnit::MeganewtonMetre:
            return 1000;
    }
    return 1;
}

std::string UnitName(ForceUnit unit) {
    switch (unit) {
        case ForceUnit::Kilonewton:
            return "кН";
        case ForceUnit::Tonne:
            return "т";
        case ForceUnit::Meganewton:
            return "МН";
    }
    return {};
}

std::string UnitName(MomentUnit unit) {
    switch (unit) {
        case MomentUnit::KilonewtonMetre:
            return "кН·м";
        case MomentUnit::TonneMetre:
            return "т·м";
        case MomentUnit::MeganewtonMetre:
            return "МН·м";
    }
    return {};
}

std::optional<ForceUnit> ForceUnitFromText(std::string_view text) {
    return ForceFromKey(UnitKey(text));
}

std::optional<MomentUnit> MomentUnitFromText(std::string_view text) {
    // A bare "м" is no moment, as the key must be longer than the metre. "тсм" loses its "м", and
    // "тс" then gives TonneMetre. Cyrillic and Latin metres are tried separately because their
    // bytes differ.
    std::string key = UnitKey(text);
    for (std::string_view metre : {"м", "m"}) {
        if (key.size() <= metre.size() || key.substr(key.size() - metre.size()) != metre) continue;
        const auto force = ForceFromKey(std::string_view(key).substr(0, key.size() - metre.size()));
        if (!force) return std::nullopt;
        switch (*force) {
            case ForceUnit::Kilonewton:
                return MomentUnit::KilonewtonMetre;
            case ForceUnit::Tonne:
                return MomentUnit::TonneMetre;
            case ForceUnit::Meganewton:
                return MomentUnit::MeganewtonMetre;
        }
    }
    return std::nullopt;
}

std::optional<CaseUnits> CaseUnitsFromText(std::string_view text) {
    // Only the first comma divides the text. A second one stays in the moment's key, which then
    // matches nothing. One unreadable half refuses the pair, so a half-read choice never comes
    // back.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto force = ForceUnitFromText(text.substr(0, comma));
    const auto moment = MomentUnitFromText(text.substr(comma + 1));
    if (!force || !moment) return std::nullopt;
    return CaseUnits{*force, *moment};
}

std::optional<std::string> PlainNumberText(std::string_view cell) {
    const std::string_view s = WithoutBlanksAround(cell);
    if (s.empty()) return std::nullopt;  // an empty cell, as most unused columns are
    std::string plain;
    std::size_t i = 0;
    constexpr std::string_view kMinus = "\xE2\x88\x92";  // −
    if (s.substr(0, kMinus.size()) == kMinus) {
        plain += '-';
        i = kMinus.size();
    } else if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        plain += s[0];
        i = 1;
    }
    // Digits since the last blank of the integer part, and whether a blank was met.
    std::size_t group = 0;
    bool grouped = false, fraction = false;
    // «1 234,5» runs so: one digit, a blank that resets the count, three digits, then the comma
    // that closes the integer part, giving "1234,5". Without blanks the integer part may have any
    // length.
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (const std::size_t blank = BlankAt(s, i)) {
            // A thousands blank stands between digits of the integer part, after one to three
            // digits at first and after exactly three later on.
            if (fraction || group == 0 || group > 3 || (grouped && group != 3)) return std::nullopt;
            // This refuses two blanks in a row and a blank before the decimal mark.
            if (i + blank >= s.size() || !IsDigit(s[i + blank])) return std::nullopt;
            grouped = true;
            group = 0;
            // The loop's own ++i takes the last byte of the blank.
            i += blank - 1;
            continue;
        }
        if (IsDigit(c)) {
            ++group;
        } else {
            // The first character that is not a digit ends the integer part, so its last group is
            // checked here: «1 23,4» is refused. From then on no blank is accepted.
            if (grouped && !fraction && group != 3) return std::nullopt;
            fraction = true;
        }
        plain += c;
    }
    // A whole number such as «1 23» never reaches the check above, so its last group is checked
    // after the loop.
    if (grouped && !fraction && group != 3) return std::nullopt;
    // The scan judges only the grouping and copies other characters as they are; the conversion
    // decides whether the result is a number. Its value is dropped because callers need the text.
    try {
        NumberFromText(plain);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    return plain;
}

std::string ScaledNumberText(const std::string& plain, double factor, bool negate, char separator) {
    const double value = NumberFromText(plain);
    // Returning the text keeps the digits exactly as the file wrote them, and a zero gains no
    // minus.
    if (factor == 1 && (!negate || value == 0)) return plain;
    // With a factor of 1 only the sign is edited, which avoids rounding: "-5" becomes "5", while
    // "+5" and "5" become "-5".
    if (factor == 1) {
        if (plain.front() == '-') return plain.substr(1);
        if (plain.front() == '+') return "-" + plain.substr(1);
        return "-" + plain;
    }
    // «-12,5» in tonnes with `negate` gives 12.5 × 9.80665 = 122.583125. A product of zero is
    // replaced by 0.0 because negating zero would otherwise print "-0".
    const double scaled = (negate ? -value : value) * factor;
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, scaled == 0 ? 0.0 : scaled,
                                   std::chars_format::general, 12);
    std::string text(buffer, end.ptr);
    // std::to_chars writes a point whatever the locale, so the chosen separator is put in
    // afterwards.
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

}  // namespace vertan
