// One check of the column: the converted inputs in, one result record out. Nothing is shared
// between calls, so checks may run on any number of threads at once. The report and the run
// messages are optional sinks fed by the same stages; without them nothing is formatted.
// See check_inputs.h for taking the inputs from a project.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/axis_pass.h"
#include "calc/biaxial_check.h"
#include "calc/check_inputs.h"
#include "calc/deflection.h"
#include "calc/eccentricities.h"
#include "calc/stage_output.h"

namespace vertan {

// The checks a run makes on its inputs; each that fails shows its message, marks the run
// invalid and lets it go on. In the order they are made.
// The last two depend on the axial force; the others on the section and materials alone.
enum class RunCheck {
    kConcreteFactor,  // 0 < gamma_bi <= 1
    kSteelFactor,     // 0 < gamma_c <= 1.2
    kCoverA1,         // concrete cover at a1 of at least 15 mm
    kCoverA2,         // concrete cover at a2 of at least 15 mm
    kSteelFitsHeight,
    kSteelFitsWidth,
    kHeightFoundY,  // the second method about Y found the compressed zone (delta <= 1 mm)
    kHeightFoundZ,  // the same about Z
};

// The message of a check that does not depend on the loads.
const char* RunCheckMessage(RunCheck check);
// The message of kHeightFoundY or kHeightFoundZ, with that pass's delta (mm).
std::string HeightNotFoundMessage(Axis axis, double delta, char separator);

struct CheckResult {
    Deflection deflection;                    // section 2
    Eccentricities eccentricities;            // section 3
    LimitingHeight limitingHeight;            // section 4
    AxisPassResult passY, passZ;              // sections 5 and 6
    BiaxialCheck biaxial;                     // sections 7 and 8: N_ult, Ncr, kmax, the verdict
    bool RunValid = true;                     // no run check failed
    std::vector<RunCheck> failedChecks;       // in the order they were made
    std::vector<std::string> stabilityLines;  // the lost-stability lines, about Y then Z

    double N_ult() const { return biaxial.N_ult; }
    double Ncr() const { return biaxial.Ncr; }
    double kmax() const { return biaxial.kmax; }
    bool ensured() const { return biaxial.ensured; }
};

// The message the first failed run check showed, or "" when none failed.
std::string FirstRunCheckMessage(const CheckResult& r, char separator);

struct CheckSinks {
    ReportWriter* report = nullptr;   // the report lines, sections 1 (when the inputs describe a
                                      // project) to 8
    RunMessages* messages = nullptr;  // the run messages, as they come
    char separator = ',';             // of the numbers in the messages, when there is no report
};

// Runs the check. A fault (division by zero, overflow, a scan that cannot finish) throws
// ArithmeticError or ScanError; the report then keeps the lines written before it.
CheckResult RunColumnCheck(const CheckInputs& in, ScanMethod scan = ScanMethod::kFast,
                           const CheckSinks& sinks = {});

// The run checks alone that do not depend on the loads (gamma_bi, gamma_c, the covers, the steel
// within the section), as the check makes them: true when none fails.
bool RunChecksPass(const CheckInputs& in);
// The first of them that fails, if any.
std::optional<RunCheck> FirstFailedRunCheck(const CheckInputs& in);

// Section 1 up to the loads, as the check writes it, with its run check: what a report and the
// run messages keep when the loads of a project cannot be read. `loads` null: the loads were
// not read either.
void WriteInputsBeforeFault(const CheckSinks& sinks, const ProjectState& p,
                            const CheckLoads* loads);

}  // namespace vertan
