// One calculation run: materials, steel section and layout, then report sections 1 to 8, the
// verdict and the results display.
#pragma once

#include <array>
#include <string>

#include "calc/project_state.h"
#include "drawing/canvas.h"
#include "report/report_text.h"

namespace vertan {

// The results the main window shows: ED_kmax, the report commands and the geometric boxes.
struct ResultsDisplay {
    std::string kmaxText = "***";
    bool reportCommandsEnabled = false;
    bool lastRunValid = false;  // RunValid of the last run that reached the results display
    bool ensured = false;       // the conclusion of that run's report
    // Edit_Hcompress, Edit_exc_Y, Edit_exc_Z, Edit_Ab, Edit_Ast, Edit_As_tot, Edit_Ared,
    // Edit_Iyred, Edit_Izred, Edit_Procent.
    std::array<std::string, 10> boxes;
};

// The report's last line, by the conclusion of the run.
inline constexpr const char* kConclusionEnsured =
    "ВЫВОД: прочность поперечного сечения колонны обеспечена.";
inline constexpr const char* kConclusionNotEnsured =
    "ВЫВОД: прочность поперечного сечения колонны НЕ обеспечена.";

inline constexpr const char* kResultBoxNames[10] = {
    "Edit_Hcompress", "Edit_exc_Y", "Edit_exc_Z", "Edit_Ab",    "Edit_Ast",
    "Edit_As_tot",    "Edit_Ared",  "Edit_Iyred", "Edit_Izred", "Edit_Procent"};

// The modal message boxes a run shows; each pauses the run until it is closed.
class RunMessages {
  public:
    virtual ~RunMessages() = default;
    virtual void ShowRunMessage(const std::string& text) = 0;
};

// Runs the calculation on the current inputs. A text that is not a number, an arithmetic fault
// or a scan that cannot finish throws (ConversionError, ArithmeticError, ScanError): the report
// keeps the lines written so far and `display` keeps the previous run's state.
void RunCalculation(ProjectState& p, ReportText& report, ResultsDisplay& display,
                    RunMessages& messages, Canvas* canvas);

}  // namespace vertan
