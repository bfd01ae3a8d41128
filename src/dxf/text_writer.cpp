#include "dxf/text_writer.h"

#include <charconv>
#include <cstdio>

#include "util/cp1251.h"

namespace vertan {

// The library's writer opens its file at construction; an empty name opens nothing, and every
// group goes to the string instead.
DxfTextWriter::DxfTextWriter(DL_Codes::version version) : DL_WriterA("", version) {}

void DxfTextWriter::Group(int gc, const std::string& cp1251) const {
    // Group codes right-aligned in three columns, as the library's own writer does.
    char code[16];
    std::snprintf(code, sizeof code, "%3d", gc);
    text_ += code;
    text_ += '\n';
    text_ += cp1251;
    text_ += '\n';
    if (gc == 100 && cp1251 == "AcDbDimension" && !dimensionBlocks_.empty()) {
        Group(2, Utf8ToCp1251(dimensionBlocks_.front()));
        dimensionBlocks_.pop_front();
    }
}

void DxfTextWriter::dxfReal(int gc, double value) const {
    // The shortest text that reads back as the same double, with a point whatever the locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".en") == std::string::npos) text += ".0";
    Group(gc, text);
}

void DxfTextWriter::dxfInt(int gc, int value) const {
    Group(gc, std::to_string(value));
}

void DxfTextWriter::dxfHex(int gc, int value) const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(value));
    Group(gc, buffer);
}

void DxfTextWriter::dxfString(int gc, const char* value) const {
    Group(gc, Utf8ToCp1251(value ? value : ""));
}

void DxfTextWriter::dxfString(int gc, const std::string& value) const {
    Group(gc, Utf8ToCp1251(value));
}

}  // namespace vertan
