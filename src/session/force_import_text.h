// What the import preview says about a table of forces before anything is taken: the preset,
// the units assumed and where they come from, the sign rules, which column holds what, how many
// rows are taken and left out. The window only shows these lines.
#pragma once

#include <string>
#include <vector>

#include "project/force_table.h"

namespace vertan {

// `header`: the file's header row, when it has one (its cells name the columns).
std::vector<std::string> ForceImportDescription(const ForceTable& table,
                                                const ForceImportSettings& settings,
                                                const CaseImport& read,
                                                const std::vector<std::string>* header);

// The preview's text of a row's duration: the table's word for it.
std::string ForceRowDurationText(const ForceRow& row);

}  // namespace vertan
