// The section picture saved as a file: PNG, the window's bitmap, or SVG, the same drawing as
// vector graphics. The chosen name's extension says which.
#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace vertan {

enum class PictureFormat { Png, Svg };

// Makes the bytes of the picture file in a format; the windowing layer, which draws, gives it.
using PictureEncoder = std::function<std::string(PictureFormat)>;

inline PictureFormat PictureFormatOf(const std::string& path) {
    std::string tail = path.size() < 4 ? path : path.substr(path.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ".svg" ? PictureFormat::Svg : PictureFormat::Png;
}

}  // namespace vertan
