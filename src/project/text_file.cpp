/*
 * Turns file bytes into UTF-8 lines and back. Reading loads the whole file up to a size limit,
 * settles on one encoding for all of it and then splits it. The line writers encode everything in
 * memory first and end in WriteFileBytes, which follows a link, refuses a folder, replaces the
 * content and only then clears old temporary files.
 */
#include "project/text_file.h"

#include <string_view>

#include "project/case_text.h"
#include "project/file_access.h"
#include "project/stale_temporaries.h"
#include "util/cp1251.h"
#include "util/utf8_path.h"

namespace vertan {

namespace fs = std::filesystem;

namespace {

bool BeyondAscii(std::string_view text) {
    // The cast matters where char is signed: a byte such as 0xCF would be negative there and
    // compare below 0x80.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// Splitting before conversion works in both encodings, since CR and LF are single bytes that occur
// inside no other character. Empty text gives no lines, and a final line ending adds no empty one.
std::vector<std::string> SplitLines(std::string_view text, bool utf8) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        lines.push_back(utf8 ? std::string(line) : Cp1251ToUtf8(line));
        // For "a\r\nb" end is 1 and start becomes 3; stepping by 1 would yield an empty line
        // between a and b.
        const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

std::string EncodeLines(const std::vector<std::string>& utf8Lines) {
    std::string data;
    for (const std::string& line : utf8Lines) data += Utf8ToCp1251(line) + "\r\n";
    return data;
}

// Saving onto a symbolic link replaces the file it points to, not the link.
fs::path ResolveLink(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    const fs::path real = fs::weakly_canonical(path, ec);
    return ec ? path : real;
}

}  // namespace

std::vector<std::string> ReadTextFileLines(const fs::path& path) {
    const std::string data = ReadFileBytes(path, kMaxTextFileSize);
    if (data.find('\0') != std::string::npos)
        FailOnFile("прочитать", path, "в нём есть нулевые байты, это не текстовый файл");
    // Windows-1251 text with Cyrillic letters is, in practice, never valid UTF-8.
    const TextEncoding encoding = DetectEncoding(data);
    // Plain ASCII without a mark takes the Windows-1251 path below, where its bytes mean the same
    // characters.
    if (encoding == TextEncoding::Utf8WithBom ||
        (encoding == TextEncoding::Utf8 && BeyondAscii(data)))
        return SplitLines(DecodeCaseText(data, encoding), true);
    return SplitLines(data, false);
}

std::vector<std::string> ReadTextFileLines(const std::string& utf8Path) {
    return ReadTextFileLines(PathFromUtf8(utf8Path));
}

void WriteTextFileLines(const fs::path& path, const std::vector<std::string>& utf8Lines) {
    WriteFileBytes(path, EncodeLines(utf8Lines));
}

void WriteFileBytes(const fs::path& path, std::string_view bytes) {
    const fs::path target = ResolveLink(path);
    std::error_code ec;
    if (fs::is_directory(target, ec)) FailOnFile("сохранить", path, FileProblem::IsFolder);
    ReplaceFileContent(target, bytes);
    // The folder is that of the resolved target, so behind a link the real file's folder is
    // cleaned.
    RemoveStaleTemporaries(target.parent_path(), fs::file_time_type::clock::now());
}

void WriteTextFileLines(const std::string& utf8Path, const std::vector<std::string>& utf8Lines) {
    WriteTextFileLines(PathFromUtf8(utf8Path), utf8Lines);
}

void WriteProjectFileLines(const std::string& utf8Path, const std::vector<std::string>& utf8Lines) {
    const fs::path path = PathFromUtf8(utf8Path);
    // The limit applies to the encoded bytes: a Cyrillic letter counts one, not two as in UTF-8,
    // and each line adds two for CR LF.
    const std::string bytes = EncodeLines(utf8Lines);
    if (bytes.size() > kMaxTextFileSize)
        FailOnFile("сохранить", path,
                   "файл был бы больше 16 МиБ, и программа не смогла бы его открыть; сократите "
                   "таблицу сочетаний нагрузок или названия сочетаний");
    WriteFileBytes(path, bytes);
}

}  // namespace vertan
