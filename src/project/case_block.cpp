/*
 * Converts the table of load cases to the lines of a project's block and back. kCaseBlock ties the
 * block's name to two adapters, which hand the project's cases to CaseBlockBody and
 * CaseTableFromBlock. The sign setting goes first and each case is one tab-separated line after
 * it, so the writer refuses texts that would break that layout, and the reader checks the layout
 * again.
 */
#include "project/case_block.h"

#include "util/errors.h"

namespace vertan {

namespace {

// Empty fields are kept: "a\t\tb" gives three. For the last field npos - start exceeds what is
// left, so substr takes the rest.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// The text must equal the number's plain decimal form, so "01" or " 1" is refused. Fail must not
// return, as no value follows it.
int SmallInteger(const BlockLines& lines, std::size_t i, const std::string& text, int count,
                 const char* what) {
    for (int v = 0; v < count; ++v)
        if (text == std::to_string(v)) return v;
    lines.Fail(i, std::string(what) + " «" + text + "» вне допустимых значений 0–" +
                      std::to_string(count - 1));
}

std::optional<std::vector<std::string>> WriteCases(const ProjectState& p) {
    return CaseBlockBody(p.cases);
}

void ReadCases(ProjectState& p, const BlockLines& lines) {
    // The table is complete before it is assigned, so a failed read leaves the project's cases as
    // they were.
    p.cases = CaseTableFromBlock(lines);
}

}  // namespace

const ProjectBlockKind kCaseBlock = {"Сочетания нагрузок", WriteCases, ReadCases};

std::optional<std::vector<std::string>> CaseBlockBody(const LoadCaseTable& table) {
    if (table.rows.empty() && table.signs == CaseSigns::Magnitudes) return std::nullopt;
    std::vector<std::string> body;
    body.push_back(std::to_string(static_cast<int>(table.signs)));
    for (const LoadCase& c : table.rows) {
        // A tab would shift the fields after it and a line break would start a false case.
        for (const std::string* text : {&c.name, &c.Nx, &c.My, &c.Mz, &c.Nl, &c.Myl, &c.Mzl})
            if (text->find_first_of("\t\r\n") != std::string::npos ||
                text->find('\0') != std::string::npos)
                throw FileError("Проект не сохранён: текст «" + *text +
                                "» в таблице сочетаний содержит табуляцию или перевод строки.");
        // Any duration other than 1 is written as 0, so the reader's range check holds.
        std::string line = c.name + '\t' + c.Nx + '\t' + c.My + '\t' + c.Mz + '\t' +
                           std::to_string(c.duration == 1 ? 1 : 0);
        // Three more fields only for a case with a long-term part: a table without one is
        // written as before.
        if (c.hasLongTermPart()) line += '\t' + c.Nl + '\t' + c.Myl + '\t' + c.Mzl;
        body.push_back(std::move(line));
    }
    return body;
}

LoadCaseTable CaseTableFromBlock(const BlockLines& lines) {
    LoadCaseTable table;
    if (lines.size() == 0) lines.Fail(0, "нет строки правила знаков");
    table.signs =
        static_cast<CaseSigns>(SmallInteger(lines, 0, lines[0], kCaseSignsCount, "правило знаков"));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A case with blank texts still has its tabs and is not lost here.
        if (lines[i].empty()) continue;
        const std::vector<std::string> f = Fields(lines[i]);
        if (f.size() != 5 && f.size() != 8)
            lines.Fail(i, "в строке сочетания " + std::to_string(f.size()) +
                              " полей вместо 5 (или 8 с длительной частью)");
        // Checked before the row is added, so a table of exactly kMaxLoadCases passes.
        if (table.rows.size() >= kMaxLoadCases)
            lines.Fail(i, "больше " + std::to_string(kMaxLoadCases) + " сочетаний");
        LoadCase c{f[0], f[1], f[2], f[3], SmallInteger(lines, i, f[4], 2, "длительность")};
        if (f.size() == 8) {
            c.Nl = f[5];
            c.Myl = f[6];
            c.Mzl = f[7];
        }
        table.rows.push_back(std::move(c));
    }
    return table;
}

}  // namespace vertan
