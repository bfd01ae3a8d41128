// The load cases in a project file, a block after the spacings that older readers skip:
//   [Сочетания нагрузок]
//   sign setting (0, 1, 2)
//   one line per case: name, N, My, Mz, duration (0 long-term, 1 short-term), tab-separated,
//   the loads as the texts the user typed
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/load_cases.h"
#include "project/project_blocks.h"

namespace vertan {

extern const ProjectBlockKind kCaseBlock;

// The block's lines after its name line; nothing when the table is empty and its sign setting
// is the default, so such a project is written as before the table existed. A text with a tab
// or a line break throws FileError.
std::optional<std::vector<std::string>> CaseBlockBody(const LoadCaseTable& table);

// A sign setting or duration out of range, or a case line without exactly five fields, fails
// naming the line. Empty lines are skipped.
LoadCaseTable CaseTableFromBlock(const BlockLines& lines);

}  // namespace vertan
