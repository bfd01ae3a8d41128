/*
 * Converts the title block to tab-separated lines of a project block and back. Both directions
 * take the field names from TextFields and the signature names from kSignatureRoles, so changing a
 * name there also stops lines saved under the old name from being recognised.
 */
#include "project/title_block_file.h"

#include <utility>
#include <vector>

#include "util/errors.h"

namespace vertan {

namespace {

// The single-text fields with their names, in the order of their lines.
std::vector<std::pair<const char*, std::string*>> TextFields(TitleBlock& t) {
    // The pointers lead into `t`, which must outlive the returned list.
    return {{"Организация", &t.organisation},
            {"Шифр", &t.code},
            {"Объект", &t.object},
            {"Наименование документа", &t.documentName},
            {"Стадия", &t.stage}};
}

// A tab inside a field would move the fields after it; a line break is refused as in every
// other block.
std::string Field(const std::string& text) {
    if (text.find('\t') != std::string::npos)
        throw FileError("поле основной надписи «" + text + "» содержит знак табуляции");
    return StorableText(text);
}

std::optional<std::vector<std::string>> WriteTitleBlock(const ProjectState& p) {
    if (p.titleBlock.Empty()) return std::nullopt;
    // TextFields needs a modifiable block and `p` is const, hence the copy.
    TitleBlock copy = p.titleBlock;
    std::vector<std::string> lines;
    for (const auto& [name, field] : TextFields(copy))
        lines.push_back(std::string(name) + "\t" + Field(*field));
    // Once the block is written, every role gets its line, with both parts empty if nobody signed.
    for (std::size_t i = 0; i < kSignatureRoles.size(); ++i) {
        const Signature& s = copy.signatures[i];
        lines.push_back(std::string(kSignatureRoles[i]) + "\t" + Field(s.surname) + "\t" +
                        Field(s.date));
    }
    return lines;
}

void ReadTitleBlock(ProjectState& p, const BlockLines& lines) {
    // Filling a fresh block keeps values of the previously open project from surviving where a
    // line is absent. When a name occurs twice, the last line wins.
    TitleBlock read;
    const auto fields = TextFields(read);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        // Only the first tab separates the name; a signature's rest still holds "surname<TAB>date"
        // and is split again below.
        const std::string name = line.substr(0, tab), rest = line.substr(tab + 1);
        for (const auto& [fieldName, field] : fields)
            if (name == fieldName) *field = rest;
        for (std::size_t r = 0; r < kSignatureRoles.size(); ++r) {
            if (name != kSignatureRoles[r]) continue;
            const std::size_t second = rest.find('\t');
            read.signatures[r].surname = rest.substr(0, second);
            // Without a second tab `second` is npos, so the surname has taken the whole rest and
            // the date stays empty.
            read.signatures[r].date = second == std::string::npos ? "" : rest.substr(second + 1);
        }
    }
    p.titleBlock = read;
}

}  // namespace

const ProjectBlockKind kTitleBlockBlock = {"Основная надпись", WriteTitleBlock, ReadTitleBlock};

}  // namespace vertan
