// What tells that a file was changed behind the program's back: its size, the time it was last
// written and a digest of its bytes, as they were when the program last read or wrote it. The
// digest catches a change of the same size within the clock's step (one second where the C
// library gives write times in whole seconds, as on Windows with MinGW).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vertan {

struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::uint64_t digest = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of a regular file named as UTF-8 text; none when it is not there or cannot be
// examined (the write that follows reports that).
std::optional<FileStamp> FileStampOf(const std::string& utf8Path);

}  // namespace vertan
