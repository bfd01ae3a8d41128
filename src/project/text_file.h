// Text files as lists of lines: Windows-1251 on disk, UTF-8 in the program, CR LF line ends.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vertan {

// Project files are a few kilobytes, a table of 10 000 load cases with long names a few
// megabytes; anything larger is not one of ours. A project is never saved larger than this
// (WriteProjectFileLines), so every project saved opens again.
inline constexpr std::size_t kMaxTextFileSize = 16 * 1024 * 1024;

// Reads a Windows-1251 file and returns its lines in UTF-8. A file that is UTF-8 (with a
// byte-order mark, or valid UTF-8 with letters beyond ASCII: an editor saved it so) is read as
// UTF-8, so that its Cyrillic block names and texts are not taken for others. CR LF, a lone LF
// and a lone CR each end a line; a last line without an ending still counts. Throws FileError
// naming the file when it cannot be read, is larger than kMaxTextFileSize or holds NUL bytes.
std::vector<std::string> ReadTextFileLines(const std::filesystem::path& path);
// The same for a file name held as UTF-8 text, as the program holds them.
std::vector<std::string> ReadTextFileLines(const std::string& utf8Path);

// Writes the lines in Windows-1251, CR LF after every line (the last one too), no BOM.
// The text goes to a temporary file in the same folder, which replaces the target only once
// it is completely written and flushed to disk; on any failure the temporary file is removed,
// the previous file stays byte for byte as it was, and FileError names the file.
// A target that exists and is not a regular file (a folder, a device) is refused.
void WriteTextFileLines(const std::filesystem::path& path,
                        const std::vector<std::string>& utf8Lines);
void WriteTextFileLines(const std::string& utf8Path, const std::vector<std::string>& utf8Lines);

// WriteTextFileLines for a file the program opens again: lines that would make it larger than
// kMaxTextFileSize are refused with FileError before anything is written.
void WriteProjectFileLines(const std::string& utf8Path, const std::vector<std::string>& utf8Lines);

// Writes the bytes as they are, with the same safe replacement as WriteTextFileLines.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace vertan
