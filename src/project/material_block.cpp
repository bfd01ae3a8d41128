/*
 * Saves the override rows as flag-and-text lines and reads them back, checking each value that is
 * switched on. A line carries no row name, so its position alone ties it to its row.
 */
#include "project/material_block.h"

#include <algorithm>

namespace vertan {

namespace {

std::optional<std::vector<std::string>> WriteOverrides(const ProjectState& p) {
    const auto& rows = p.overrides.rows;
    if (std::none_of(rows.begin(), rows.end(), [](const OverrideRow& r) { return r.set; }))
        return std::nullopt;
    std::vector<std::string> lines;
    // Rows switched off are written too, which keeps the positions and their text.
    for (const OverrideRow& row : rows) lines.push_back((row.set ? "1\t" : "0\t") + row.text);
    return lines;
}

void ReadOverrides(ProjectState& p, const BlockLines& lines) {
    auto& rows = p.overrides.rows;
    // The count is checked first, so lines[i] below stays in range.
    lines.ExpectSize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() < 2 || (line[0] != '0' && line[0] != '1') || line[1] != '\t')
            lines.Fail(i, "«" + line + "»: ожидается флаг 0 или 1, знак табуляции и значение");
        rows[i].set = line[0] == '1';
        rows[i].text = line.substr(2);
        // Text of a row switched off is stored unchecked. The range check of the others uses
        // p.decimalSeparator, which must therefore be set before the blocks are read.
        if (!rows[i].set) continue;
        const std::string refused =
            OverrideRangeProblem(static_cast<Override>(i), rows[i].text, p.decimalSeparator);
        if (!refused.empty()) lines.Fail(i, refused);
    }
}

}  // namespace

const ProjectBlockKind kMaterialBlock = {"Характеристики материалов", WriteOverrides,
                                         ReadOverrides};

}  // namespace vertan
