// What differs between the platforms in handling the program's files: reading a file's bytes
// and replacing a file's content safely. The reasons of a failure are the same words on every
// platform; each platform maps its own error codes onto them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vertan {

enum class FileProblem {
    Missing,
    MissingFolder,
    AccessDenied,
    ReadOnlyFile,
    InUse,
    IsFolder,
    NotAFolder,
    NotARegularFile,
    DiskFull,
    ReadOnlyDisk,
    TooLargeForTheSystem,
    TooLargeForTheProgram,
    NameTooLong,
    BadName,
    InputOutput,
};

std::string FileProblemText(FileProblem problem);

// Throws FileError: "Не удалось <action> файл «<path>»: <why>".
[[noreturn]] void FailOnFile(std::string_view action, const std::filesystem::path& path,
                             const std::string& why);
[[noreturn]] void FailOnFile(std::string_view action, const std::filesystem::path& path,
                             FileProblem problem);

// The bytes of a regular file as they are on disk (no line-end or end-of-file translation).
// A folder, a device, a pipe or a file larger than `limit` is refused without reading it.
std::string ReadFileBytes(const std::filesystem::path& path, std::size_t limit);

// Writes the bytes to a temporary file beside the target, flushes it to disk and only then
// puts it in the target's place in one step, replacing an existing regular file. On failure
// the temporary file is removed and the target stays byte for byte as it was.
void ReplaceFileContent(const std::filesystem::path& target, std::string_view bytes);

}  // namespace vertan
