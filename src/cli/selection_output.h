// vertan-report --select: the ranked list of the lightest passing sections, as text or JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "studies/section_selection.h"

namespace vertan {

// What --select asks to vary: "profile", "profile+da" or "profile+da+counts".
std::optional<SelectionSpace> SelectionSpaceFromArgument(const std::string& what, bool allSeries);

// The selection for an opened project against its main window's loads (or the given loads,
// whose indices then name the governing case).
struct SelectionReport {
    SelectionResult result;
    bool governingIsCase = false;  // the loads are a table of cases
};

std::vector<std::string> SelectionText(const SelectionReport& r, char separator);

// The "selection" and "selection_rejected" members, without the surrounding braces.
std::string SelectionJsonMembers(const SelectionReport& r);

}  // namespace vertan
