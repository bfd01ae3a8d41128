#include "calc/calculation_run.h"

#include <optional>

namespace vertan {

CheckResult RunCalculation(const ProjectState& p, ReportText& report, RunMessages& messages,
                           ScanMethod scan) {
    report.clear();
    ReportWriter w(report, p.decimalSeparator);
    // The inputs are read as section 1 reaches them: a load or a length that cannot be read
    // stops the report after the lines written before it.
    std::optional<CheckLoads> loads;
    CheckInputs in;
    try {
        loads = LoadsFrom(p.input);
        in = CheckInputsFrom(p, *loads);
    } catch (...) {
        WriteInputsBeforeFault({&w, &messages}, p, loads ? &*loads : nullptr);
        throw;
    }
    return RunColumnCheck(in, scan, {&w, &messages});
}

}  // namespace vertan
