/*
 * Runs the whole column check in a fixed order: input checks, deflection, eccentricities, limiting
 * height, the two axis passes, then the biaxial verdict. Each stage reads the results of earlier
 * ones, and all of them write through one StageOutput whose sinks may be null. A failed run check
 * sends its message, is appended to failedChecks and clears RunValid, but the calculation goes on.
 * The load-independent checks can also run alone, through the same helpers, so both routes agree.
 */
#include "calc/column_check.h"

#include "calc/input_section.h"
#include "model/design_limits.h"
#include "util/number_format.h"

namespace vertan {

const char* RunCheckMessage(RunCheck check) {
    switch (check) {
        case RunCheck::kConcreteFactor:
            return "Коэффициент условия работы бетона gamma_bi должен соответствовать требованию \n"
                   "0 < gamma_bi <= 1";
        case RunCheck::kSteelFactor:
            return "Коэффициент условия работы γc должен соответствовать требованию \n"
                   "0 < γc <= 1,2";
        case RunCheck::kHeightFoundY:
        case RunCheck::kHeightFoundZ:
            return "";  // HeightNotFoundMessage, with the delta
        case RunCheck::kCoverA1:
            return "1 Толщина защитного слоя бетона менее 15 мм, требуется увеличить параметр a1.";
        case RunCheck::kCoverA2:
            return "2 Толщина защитного слоя бетона менее 15 мм, требуется увеличить параметр a2.";
        case RunCheck::kSteelFitsHeight:
            return "Жёсткая арматура не помещается в габариты колонны. Требуется уменьшить высоту "
                   "двутавра hs или увеличить высоту колонны H.";
        case RunCheck::kSteelFitsWidth:
            return "Толщина защитного слоя бетона менее 15 мм. Требуется уменьшить ширину полок "
                   "двутавра bs или увеличить ширину колонны B.";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new check lacks its message.
    return "";
}

std::string HeightNotFoundMessage(Axis axis, double delta, char separator) {
    return std::string("Высота сжатой зоны сечения относительно оси ") +
           (axis == Axis::Y ? "Y" : "Z") +
           " по формуле 4.7 не найдена: delta = " + FormatFixed(delta, 2, separator) +
           " мм > 1 мм.\nПрочность по предельным усилиям не подтверждена.";
}

// The list is in the order the checks were made, so its front is the message shown first. Height
// messages are rebuilt from the delta stored in the pass, because RunCheckMessage returns an empty
// text for them.
std::string FirstRunCheckMessage(const CheckResult& r, char separator) {
    if (r.failedChecks.empty()) return "";
    const RunCheck first = r.failedChecks.front();
    if (first == RunCheck::kHeightFoundY)
        return HeightNotFoundMessage(Axis::Y, r.passY.m2.delta, separator);
    if (first == RunCheck::kHeightFoundZ)
        return HeightNotFoundMessage(Axis::Z, r.passZ.m2.delta, separator);
    return RunCheckMessage(first);
}

namespace {

// A run check: its message pauses the run and marks it invalid, never stops it.
void Check(bool failed, RunCheck check, CheckResult& r, StageOutput& out,
           const std::string& message) {
    if (!failed) return;
    out.Message(message);
    r.failedChecks.push_back(check);
    r.RunValid = false;
}

// For fixed messages only: the two height checks would send an empty text through here.
void Check(bool failed, RunCheck check, CheckResult& r, StageOutput& out) {
    Check(failed, check, r, out, RunCheckMessage(check));
}

// Zero fails and the upper bound itself passes: gamma_bi = 1 is accepted, 1.01 is not.
void FactorChecks(const MaterialSet& m, CheckResult& r, StageOutput& out) {
    Check(m.Ybi <= 0 || m.Ybi > 1, RunCheck::kConcreteFactor, r, out);
    Check(m.Yc <= 0 || m.Yc > limits::kMaxSteelFactor, RunCheck::kSteelFactor, r, out);
}

void HeightCheck(const AxisPassResult& pass, Axis axis, CheckResult& r, StageOutput& out) {
    // Tested before calling Check, so the message with its delta is formatted only on failure.
    if (!HeightNotFound(pass)) return;
    Check(true, axis == Axis::Y ? RunCheck::kHeightFoundY : RunCheck::kHeightFoundZ, r, out,
          HeightNotFoundMessage(axis, pass.m2.delta, out.separator()));
}

// Cover is the distance from the face to the bar's surface, hence the bar radius is subtracted
// from the offset of its centre. With da = 20, a1 = 24 leaves 14 mm and fails the 15 mm limit,
// while a1 = 25 leaves exactly 15 and passes.
void CoverChecks(const CheckInputs& c, CheckResult& r, StageOutput& out) {
    const double rad = c.materials.da / 2;
    const double c_H = (c.H - c.steel.hst) / 2;
    const double c_B = (c.B - c.steel.bst) / 2;
    Check(c.a1 - rad < limits::kMinCover, RunCheck::kCoverA1, r, out);
    Check(c.a2 - rad < limits::kMinCover, RunCheck::kCoverA2, r, out);
    // What remains between bar and I-beam: H = 400 and hst = 300 give c_H = 50, and a2 = 30 with a
    // radius of 10 leaves 10 mm, which fails.
    Check(c_H - c.a2 - rad < limits::kMinCover, RunCheck::kSteelFitsHeight, r, out);
    Check(c_B < limits::kMinCover, RunCheck::kSteelFitsWidth, r, out);
}

// Section 1 up to the bars, with the check made between its pieces.
void OpenInputSection(StageOutput& out, const CheckInputs& c, const ProjectState& described,
                      CheckResult& r) {
    WriteSteelAndConcrete(out, c, described);
    // Made between the two writes, so a factor message comes after the steel and concrete lines
    // and before the bars.
    FactorChecks(c.materials, r, out);
    WriteBars(out, c, described);
}

}  // namespace

CheckResult RunColumnCheck(const CheckInputs& c, ScanMethod scan, const CheckSinks& sinks) {
    StageOutput out(sinks.report, sinks.messages, sinks.separator);
    CheckResult r;
    if (c.described) {
        OpenInputSection(out, c, *c.described, r);
        WriteLoads(out, c.loads, c.duration);
        WriteGeometry(out, c);
    } else {
        // Inputs without a project write no section 1, but the factors must still be checked or a
        // bad one would leave RunValid true.
        FactorChecks(c.materials, r, out);
    }
    CoverChecks(c, r, out);

    r.deflection = ComputeDeflection(out, c);
    // About Y first, then Z, the order stabilityLines promises to its readers.
    for (const bool aboutY : {true, false})
        if ((aboutY ? r.deflection.y : r.deflection.z).stabilityLost)
            r.stabilityLines.emplace_back(LostStabilityText(aboutY));
    r.eccentricities = ComputeEccentricities(out, r.deflection);
    r.limitingHeight = ComputeLimitingHeight(out, c.materials);
    const double Nx = c.loads.Nx;
    const double xi_R = r.limitingHeight.xi_R;
    // The eccentricities cross over: the pass about Y takes e_1_z and the pass about Z takes
    // e_1_y. Both are doubles, so a swap would compile unnoticed.
    r.passY = RunAxisPass(out, c, {Nx, xi_R, r.eccentricities.e_1_z}, Axis::Y, scan);
    // Checked right after its own pass, so a message about Y goes out before the pass about Z
    // starts and failedChecks keeps that order.
    HeightCheck(r.passY, Axis::Y, r, out);
    r.passZ = RunAxisPass(out, c, {Nx, xi_R, r.eccentricities.e_1_y}, Axis::Z, scan);
    HeightCheck(r.passZ, Axis::Z, r, out);
    // Losing stability about one axis is enough to set the flag for the verdict.
    const bool stabilityLost = r.deflection.y.stabilityLost || r.deflection.z.stabilityLost;
    r.biaxial = ComputeBiaxialCheck(out, c, r.passY.N_max, r.passZ.N_max, stabilityLost);
    return r;
}

// Runs no stage and no axis pass, so the height checks can never be the answer here. The null
// sinks discard the messages, and the order matches RunColumnCheck, so the first failure is the
// same one.
std::optional<RunCheck> FirstFailedRunCheck(const CheckInputs& c) {
    StageOutput silent(nullptr, nullptr);
    CheckResult r;
    FactorChecks(c.materials, r, silent);
    CoverChecks(c, r, silent);
    if (r.failedChecks.empty()) return std::nullopt;
    return r.failedChecks.front();
}

bool RunChecksPass(const CheckInputs& c) {
    return !FirstFailedRunCheck(c);
}

void WriteInputsBeforeFault(const CheckSinks& sinks, const ProjectState& p,
                            const CheckLoads* loads) {
    StageOutput out(sinks.report, sinks.messages, sinks.separator);
    // Takes the materials and steel as the project holds them, without recomputing, since the
    // fault being reported may have come from that conversion. Loads and geometry keep their
    // defaults.
    CheckInputs c;
    c.materials = p.materials;
    c.steel = p.steel;
    // The record is dropped, but a failed factor check still sends its message through the sinks.
    CheckResult ignored;
    OpenInputSection(out, c, p, ignored);
    if (loads) WriteLoads(out, *loads, LoadDurationOf(p.input.RG_time_nagruzki));
}

}  // namespace vertan
