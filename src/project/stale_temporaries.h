// A save killed half way leaves its temporary file beside the target (".vertan-PID-N.tmp",
// hidden). The next save into that folder removes those old enough to belong to no save still
// running.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace vertan {

// Whether `name` is one of the program's temporary file names: ".vertan-<digits>-<digits>.tmp".
bool IsTemporaryFileName(const std::string& name);

inline constexpr std::chrono::hours kStaleTemporaryAge{24};

// Removes the program's temporary files in `folder` last written more than kStaleTemporaryAge
// before `now`. Anything it cannot examine or remove is left as it is, silently: the save it
// follows has already succeeded.
void RemoveStaleTemporaries(const std::filesystem::path& folder,
                            std::filesystem::file_time_type now);

}  // namespace vertan
