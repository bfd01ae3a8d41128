/*
 * Turns a finished check record into the texts and flags of the results display. A table pairs
 * each box with a getter and a number of decimals, and one loop formats them all with the caller's
 * separator.
 */
#include "calc/results_display.h"

#include "util/number_format.h"
#include "util/units.h"

namespace vertan {

namespace {

// One result box: the value it shows and its decimals.
struct ResultBox {
    // A plain function pointer suffices because the getters capture nothing, which also lets the
    // table be constexpr.
    double (*value)(const CheckResult&);
    int decimals;
};

// In the order of kResultBoxNames; areas in cm², inertias in cm⁴.
constexpr ResultBox kResultBoxes[10] = {
    {[](const CheckResult& r) { return r.passY.x; }, 0},
    {[](const CheckResult& r) { return r.eccentricities.e_1_y; }, 0},
    {[](const CheckResult& r) { return r.eccentricities.e_1_z; }, 0},
    {[](const CheckResult& r) { return units::SquareCentimetres(r.biaxial.Ab); }, 1},
    {[](const CheckResult& r) { return units::SquareCentimetres(r.biaxial.Fst); }, 1},
    {[](const CheckResult& r) { return units::SquareCentimetres(r.biaxial.As_tot); }, 1},
    {[](const CheckResult& r) { return units::SquareCentimetres(r.deflection.red.Ared); }, 1},
    {[](const CheckResult& r) { return units::QuarticCentimetres(r.deflection.red.I_y_red); }, 0},
    {[](const CheckResult& r) { return units::QuarticCentimetres(r.deflection.red.I_z_red); }, 0},
    {[](const CheckResult& r) { return r.biaxial.percentage; }, 1},
};

}  // namespace

std::string KmaxText(const CheckResult& r, char sep) {
    return r.RunValid ? FormatFixed(r.kmax(), 3, sep) : "***";
}

void ShowResults(const CheckResult& r, char sep, ResultsDisplay& display) {
    display.lastRunValid = r.RunValid;
    display.ensured = r.ensured();
    display.reportCommandsEnabled = r.RunValid;
    display.kmaxText = KmaxText(r, sep);
    // Boxes are matched by position alone, so a reordered table row would put its value under
    // another name. They are filled even when RunValid is false; only the kmax text turns into
    // asterisks.
    for (int i = 0; i < 10; ++i)
        display.boxes[i] = FormatFixed(kResultBoxes[i].value(r), kResultBoxes[i].decimals, sep);
}

}  // namespace vertan
