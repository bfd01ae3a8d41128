/*
 * Builds a file's stamp from its metadata and then from a full read of its bytes. The result is a
 * complete stamp or none: a step that fails gives up the values already gathered.
 */
#include "project/file_stamp.h"

#include <fstream>
#include <iterator>

#include "util/errors.h"
#include "util/utf8_path.h"

namespace vertan {

namespace fs = std::filesystem;

namespace {

// FNV-1a over the file's bytes; a project file is small, so reading it whole costs nothing.
std::optional<std::uint64_t> DigestOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint64_t digest = 14695981039346656037ull;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        // Without the cast a signed char above 0x7F would be sign-extended and disturb the
        // digest's upper bits.
        digest ^= static_cast<unsigned char>(*it);
        digest *= 1099511628211ull;
    }
    if (in.bad()) return std::nullopt;
    return digest;
}

}  // namespace

std::optional<FileStamp> FileStampOf(const std::string& utf8Path) {
    try {
        const fs::path path = PathFromUtf8(utf8Path);
        std::error_code error;
        // With an error code the check returns false instead of throwing, so a missing file and a
        // folder both end here.
        if (!fs::is_regular_file(path, error)) return std::nullopt;
        FileStamp stamp;
        stamp.size = fs::file_size(path, error);
        if (error) return std::nullopt;
        stamp.written = fs::last_write_time(path, error);
        if (error) return std::nullopt;
        const std::optional<std::uint64_t> digest = DigestOf(path);
        if (!digest) return std::nullopt;
        stamp.digest = *digest;
        return stamp;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace vertan
