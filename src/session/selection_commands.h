// What the selection of a section takes from the main window and gives back to it: the loads of
// the window's boxes or of its load-case table, and the picks that put a candidate into it.
#pragma once

#include <vector>

#include "model/load_cases.h"
#include "model/project_state.h"
#include "studies/section_selection.h"

namespace vertan {

class Session;

// «Применить»: the picks a user would make in the main window to choose the candidate, each
// followed by what the window does after it (the refresh step, invalidating the results).
void PickCandidate(Session& session, const Candidate& c);

// The loads of the main window's boxes, as the only load. Throws ConversionError.
std::vector<SelectionLoad> MainWindowLoads(const ProjectState& p);

// The rows of the load-case table as the loads every candidate must carry, in the table's order,
// so that a governing index is the row's index. Throws ConversionError naming the row when one
// of its loads is not a number, and std::runtime_error naming a row with a long-term part.
std::vector<SelectionLoad> CaseTableLoads(const LoadCaseTable& table);

}  // namespace vertan
