// File names travel through the program as UTF-8 text. The file system wants its own form
// (UTF-16 on Windows), and the narrow conversions of std::filesystem::path go through the
// system's code page there, byte by byte; these two always go through UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vertan {

// Throws FileError when the text is not valid UTF-8 and the platform needs to convert it.
std::filesystem::path PathFromUtf8(std::string_view utf8);

// Characters that have no UTF-8 form (a lone UTF-16 surrogate in a Windows name) become '?'.
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace vertan
