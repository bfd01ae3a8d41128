#include "project/file_stamp.h"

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
        stamp.written = fs::last_write_time(path, error);
        if (error) return std::nullopt;
        return stamp;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace vertan
