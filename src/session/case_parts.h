// The two checks of a case that carries a long-term part, as lines under its row in section 9
// and in the table's tips.
#pragma once

#include <string>
#include <vector>

#include "model/load_cases.h"
#include "studies/case_check.h"

namespace vertan {

// One line per part: its loads, duration and γbi, its kmax and verdict, and which one governs.
// `windowGammaBi`: the γbi the long-term part is checked with (the main window's text);
// `separator`: the decimal separator of the γbi of the whole load.
std::vector<std::string> CasePartLines(const LoadCase& c, const CaseResult& r,
                                       const std::string& windowGammaBi, char separator);

}  // namespace vertan
