// The section picture saved as a file: PNG, the window's bitmap; SVG, the same drawing as
// vector graphics; DXF, the section at true size for a drawing program (the section only). The
// chosen name's extension says which.
#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace vertan {

enum class PictureFormat { Png, Svg, Dxf };

// Makes the bytes of the picture file in a format; the windowing layer, which draws, gives it.
using PictureEncoder = std::function<std::string(PictureFormat)>;

inline PictureFormat PictureFormatOf(const std::string& path) {
    std::string tail = path.size() < 4 ? path : path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (tail == ".svg") return PictureFormat::Svg;
    if (tail == ".dxf") return PictureFormat::Dxf;
    return PictureFormat::Png;
}

}  // namespace vertan
