// A folder of its own for one test, and the plain byte reading and writing the tests use on it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "util/utf8_path.h"

namespace vertan::testing {

// A new folder under the system's temporary folder, removed with everything in it (a test may
// have taken the write permission away from it).
class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("vertan-test-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    // The name in UTF-8, as the program holds file names; `name` may hold a subfolder.
    std::string File(const std::string& name) const {
        return PathToUtf8(path_ / PathFromUtf8(name));
    }

  private:
    std::filesystem::path path_;
};

inline std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline std::string Bytes(const std::string& utf8Path) {
    return Bytes(PathFromUtf8(utf8Path));
}
inline std::string Bytes(const char* utf8Path) {
    return Bytes(std::string(utf8Path));
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
inline void WriteBytes(const std::string& utf8Path, const std::string& bytes) {
    WriteBytes(PathFromUtf8(utf8Path), bytes);
}
inline void WriteBytes(const char* utf8Path, const std::string& bytes) {
    WriteBytes(std::string(utf8Path), bytes);
}

}  // namespace vertan::testing
