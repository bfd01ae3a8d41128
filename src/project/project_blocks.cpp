/*
 * Writes and reads the optional named blocks of a project file through one table of kinds. Writing
 * asks each kind for its lines and puts the name line before them; reading cuts the file at name
 * lines and hands each known block to its kind as a BlockLines. BlockLines turns positions in a
 * block into line numbers of the file, so the kinds report errors without knowing where they
 * stand.
 */
#include "project/project_blocks.h"

#include "project/case_block.h"
#include "project/material_block.h"
#include "project/title_block_file.h"
#include "util/errors.h"

namespace vertan {

namespace {

// Any line of this form starts a new block, so a block's own lines must never look like it.
bool IsBlockNameLine(const std::string& line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Needs a line that passed IsBlockNameLine, and the view lives only as long as that line.
std::string_view BlockNameOf(const std::string& line) {
    return std::string_view(line).substr(1, line.size() - 2);
}

}  // namespace

const std::vector<ProjectBlockKind>& ProjectBlockKinds() {
    static const std::vector<ProjectBlockKind> kinds = {
        kMaterialBlock,
        kCaseBlock,
        kTitleBlockBlock,
    };
    return kinds;
}

// Only references and a view are kept, so the file's lines and both names must outlive the object.
BlockLines::BlockLines(const std::vector<std::string>& file, std::size_t header, std::size_t count,
                       std::string_view blockName, const std::string& fileName)
    : file_(file), header_(header), count_(count), blockName_(blockName), fileName_(fileName) {}

void BlockLines::Fail(std::size_t i, const std::string& what) const {
    throw FileError("Файл «" + fileName_ + "»: строка " + std::to_string(header_ + 2 + i) +
                    ": блок [" + std::string(blockName_) + "]: " + what);
}

void BlockLines::FailOnName(const std::string& what) const {
    throw FileError("Файл «" + fileName_ + "»: строка " + std::to_string(header_ + 1) + ": блок [" +
                    std::string(blockName_) + "]: " + what);
}

void BlockLines::ExpectSize(std::size_t n) const {
    const std::string expected = "в блоке должно быть строк: " + std::to_string(n);
    // With 7 lines where 9 are due, the error points at index 7, just past the last; with 10 it
    // points at index 9, the first extra.
    if (count_ < n) Fail(count_, "строки нет, а " + expected);
    if (count_ > n) Fail(n, "лишняя строка, " + expected);
}

void AppendProjectBlocks(const ProjectState& p, std::vector<std::string>& lines) {
    for (const ProjectBlockKind& kind : ProjectBlockKinds()) {
        std::optional<std::vector<std::string>> block = kind.write(p);
        if (!block) continue;
        lines.push_back("[" + std::string(kind.name) + "]");
        // StorableText may throw here, after earlier lines were already appended.
        for (std::string& line : *block) lines.push_back(StorableText(line));
    }
}

void ReadProjectBlocks(ProjectState& p, const std::vector<std::string>& lines, std::size_t from,
                       const std::string& fileName) {
    std::vector<bool> seen(ProjectBlockKinds().size());
    std::size_t header = from;
    while (header < lines.size() && !IsBlockNameLine(lines[header])) ++header;
    while (header < lines.size()) {
        // The block ends before the next name line: header 60 and next 70 leave 9 lines. Empty
        // lines count as well.
        std::size_t next = header + 1;
        while (next < lines.size() && !IsBlockNameLine(lines[next])) ++next;
        const std::string_view name = BlockNameOf(lines[header]);
        for (std::size_t k = 0; k < ProjectBlockKinds().size(); ++k) {
            const ProjectBlockKind& kind = ProjectBlockKinds()[k];
            if (kind.name != name) continue;
            const BlockLines block(lines, header, next - header - 1, kind.name, fileName);
            // The check comes before the read, so a second block never overwrites what the first
            // one set.
            if (seen[k]) block.FailOnName("встречается в файле второй раз");
            seen[k] = true;
            kind.read(p, block);
        }
        header = next;
    }
}

const std::string& StorableText(const std::string& text) {
    // The length 3 is given because a view made from the bare literal would end at its NUL and
    // miss that character.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos) return text;
    std::string shown;
    // Breaks become blanks and NUL becomes "?", so the message quotes the text on a single line.
    for (char c : text) shown += (c == '\r' || c == '\n') ? ' ' : c == '\0' ? '?' : c;
    throw FileError("Проект не сохранён: текст «" + shown +
                    "» содержит перевод строки или нулевой символ, которые файл проекта не "
                    "может хранить");
}

}  // namespace vertan
