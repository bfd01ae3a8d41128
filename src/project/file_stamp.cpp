#include "project/file_stamp.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <chrono>
#include <cstdint>

#include "util/errors.h"
#include "util/utf8_path.h"

namespace vertan {

namespace fs = std::filesystem;

std::optional<FileStamp> FileStampOf(const std::string& utf8Path) {
    try {
        const fs::path path = PathFromUtf8(utf8Path);
        std::error_code error;
        if (!fs::is_regular_file(path, error)) return std::nullopt;
        FileStamp stamp;
        stamp.size = fs::file_size(path, error);
        if (error) return std::nullopt;
#ifdef _WIN32
        // MinGW's last_write_time keeps whole seconds: two saves within one second would look
        // alike. The system keeps the time in 100 ns steps.
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
        // Counted from 1970 rather than 1601, so that nanoseconds hold it.
        constexpr std::int64_t k1601To1970 = 116444736000000000;
        const std::int64_t ticks =
            std::int64_t((std::uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) |
                         data.ftLastWriteTime.dwLowDateTime) -
            k1601To1970;
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
        stamp.written = fs::file_time_type(
            std::chrono::duration_cast<fs::file_time_type::duration>(Ticks(ticks)));
#else
        stamp.written = fs::last_write_time(path, error);
        if (error) return std::nullopt;
#endif
        return stamp;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace vertan
