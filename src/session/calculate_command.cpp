/*
 * Chains the steps of one calculation on a single project state and report; nothing is caught
 * here, so a step that throws skips the ones after it.
 */
#include "session/calculate_command.h"

#include "model/catalogue.h"
#include "session/section_picture.h"

namespace vertan {

CheckResult PressCalculate(ProjectState& p, ReportText& report, ResultsDisplay& display,
                           RunMessages& messages, Canvas* canvas, ScanMethod scan) {
    p.Recompute();
    report.clear();
    UpdateSteelSection(p.input, p.steel);
    UpdateSectionAndPicture(p, canvas);
    const CheckResult r = RunCalculation(p, report, messages, scan);
    ShowResults(r, p.decimalSeparator, display);
    return r;
}

}  // namespace vertan
