// The section drawing as a DXF file (AutoCAD 2000 format, one unit a millimetre, true size):
// each kind of line on its own layer, the chains as dimension entities with the lengths the
// picture writes. The origin is the section's centre, where the axes cross; y runs to the
// right, z upwards.
#pragma once

#include <string>

#include "drawing/section_figure.h"

namespace vertan {

// Layer names, as a reader of the file sees them.
namespace dxf_layers {
inline constexpr const char* kConcrete = "БЕТОН";
inline constexpr const char* kSteel = "ДВУТАВР";
inline constexpr const char* kBars = "АРМАТУРА";
inline constexpr const char* kAxes = "ОСИ";
inline constexpr const char* kDimensions = "РАЗМЕРЫ";
inline constexpr const char* kText = "ТЕКСТ";
}  // namespace dxf_layers

// The bytes of the file; texts in Windows-1251, as its header declares.
std::string SectionDxf(const SectionFigure& figure);

}  // namespace vertan
