#include "util/cp1251.h"

#include <array>

namespace vertan {

namespace {

constexpr char32_t kUnassigned = 0xFFFD;

// Code points of the bytes 0x80 … 0xBF; 0xC0 … 0xFF are А … я (U+0410 … U+044F) in order.
constexpr std::array<char32_t, 64> kUpperHalf = {
    0x0402,      0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC,      0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    0x0452,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    kUnassigned, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    0x00A0,      0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401,      0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    0x00B0,      0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451,      0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

constexpr char32_t kCyrillicA = 0x0410;

char32_t CodePointOf(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return kCyrillicA + (byte - 0xC0);
    return kUpperHalf[byte - 0x80];
}

char ByteOf(char32_t cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    if (cp >= kCyrillicA && cp < kCyrillicA + 64)
        return static_cast<char>(0xC0 + (cp - kCyrillicA));
    for (size_t i = 0; i < kUpperHalf.size(); ++i)
        if (kUpperHalf[i] == cp && cp != kUnassigned) return static_cast<char>(0x80 + i);
    return '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the sequence a lead byte starts and the smallest code point it may encode
// (anything below is an overlong form); 0 for a byte that cannot start a sequence.
struct Lead {
    int length;
    char32_t minimum;
    char32_t bits;
};

Lead LeadOf(unsigned char b) {
    if (b < 0x80) return {1, 0, b};
    if ((b & 0xE0) == 0xC0) return {2, 0x80, static_cast<char32_t>(b & 0x1F)};
    if ((b & 0xF0) == 0xE0) return {3, 0x800, static_cast<char32_t>(b & 0x0F)};
    if ((b & 0xF8) == 0xF0) return {4, 0x10000, static_cast<char32_t>(b & 0x07)};
    return {0, 0, 0};
}

// Decodes one character at `i` and advances past it; an invalid sequence yields U+FFFD and
// advances by one byte, so the next valid character is not lost.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const Lead lead = LeadOf(static_cast<unsigned char>(s[i]));
    if (lead.length == 0 || i + lead.length > s.size()) return ++i, kUnassigned;
    char32_t cp = lead.bits;
    for (int k = 1; k < lead.length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return ++i, kUnassigned;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < lead.minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return ++i, kUnassigned;
    i += lead.length;
    return cp;
}

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) out += ByteOf(NextCodePoint(utf8, i));
    return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace vertan
