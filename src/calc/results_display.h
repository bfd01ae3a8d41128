// The results the main window shows after a check: ED_kmax, the report commands and the ten
// geometric boxes, formatted from the check's result record.
#pragma once

#include <array>
#include <string>

#include "calc/column_check.h"

namespace vertan {

struct ResultsDisplay {
    std::string kmaxText = "***";
    bool reportCommandsEnabled = false;
    bool lastRunValid = false;  // RunValid of the last run that reached the results display
    bool ensured = false;       // the conclusion of that run's report
    // Edit_Hcompress, Edit_exc_Y, Edit_exc_Z, Edit_Ab, Edit_Ast, Edit_As_tot, Edit_Ared,
    // Edit_Iyred, Edit_Izred, Edit_Procent.
    std::array<std::string, 10> boxes;
};

inline constexpr const char* kResultBoxNames[10] = {
    "Edit_Hcompress", "Edit_exc_Y", "Edit_exc_Z", "Edit_Ab",    "Edit_Ast",
    "Edit_As_tot",    "Edit_Ared",  "Edit_Iyred", "Edit_Izred", "Edit_Procent"};

// What ED_kmax shows for a completed check: kmax, or "***" when a run check failed.
std::string KmaxText(const CheckResult& r, char separator);

// Fills the display from a completed check.
void ShowResults(const CheckResult& r, char separator, ResultsDisplay& display);

}  // namespace vertan
