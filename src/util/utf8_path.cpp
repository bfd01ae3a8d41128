/*
 * Moves file names between UTF-8 text and std::filesystem::path by way of char8_t strings, which
 * the library takes as UTF-8 on every platform.
 */
#include "util/utf8_path.h"

#include "util/errors.h"

namespace vertan {

namespace fs = std::filesystem;

fs::path PathFromUtf8(std::string_view utf8) {
    const std::u8string_view text(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
    try {
        return fs::path(text);
    } catch (const std::exception&) {
        throw FileError("Недопустимое имя файла «" + std::string(utf8) + "»: это не текст UTF-8");
    }
}

std::string PathToUtf8(const fs::path& path) {
    try {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    } catch (const std::exception&) {
        // One '?' stands for each native code unit from 0x80 up, so a surrogate pair gives two.
        std::string text;
        for (const auto c : path.native())
            text += static_cast<unsigned>(c) < 0x80 ? static_cast<char>(c) : '?';
        return text;
    }
}

}  // namespace vertan
