// What tells that a file was changed behind the program's back: its size and the time it was
// last written, as they were when the program last read or wrote it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vertan {

struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of a regular file named as UTF-8 text; none when it is not there or cannot be
// examined (the write that follows reports that).
std::optional<FileStamp> FileStampOf(const std::string& utf8Path);

}  // namespace vertan
