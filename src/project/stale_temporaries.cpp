#include "project/stale_temporaries.h"

#include <exception>

namespace vertan {

namespace fs = std::filesystem;

namespace {

// Consumes one or more decimal digits at `at`; false when there is none.
bool SkipDigits(const std::string& name, std::size_t& at) {
    const std::size_t start = at;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9') ++at;
    return at > start;
}

bool SkipText(const std::string& name, std::size_t& at, const std::string& text) {
    if (name.compare(at, text.size(), text) != 0) return false;
    at += text.size();
    return true;
}

}  // namespace

bool IsTemporaryFileName(const std::string& name) {
    std::size_t at = 0;
    return SkipText(name, at, ".vertan-") && SkipDigits(name, at) && SkipText(name, at, "-") &&
           SkipDigits(name, at) && SkipText(name, at, ".tmp") && at == name.size();
}

// A name the system cannot give as narrow text is none of ours (the conversion throws).
void RemoveStaleTemporaries(const fs::path& folder, fs::file_time_type now) {
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    if (error) return;
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        if (error) return;
        const fs::directory_entry& entry = *entries;
        try {
            if (!IsTemporaryFileName(entry.path().filename().string())) continue;
        } catch (const std::exception&) {
            continue;
        }
        if (!entry.is_regular_file(error) || error) continue;
        const fs::file_time_type written = entry.last_write_time(error);
        if (error || now - written <= kStaleTemporaryAge) continue;
        fs::remove(entry.path(), error);
    }
}

}  // namespace vertan
