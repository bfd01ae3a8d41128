// Report sections 7 and 8: the ultimate axial force, the check under biaxial bending, the
// utilisation factor and the verdict.
#pragma once

#include "calc/check_inputs.h"
#include "calc/stage_output.h"

namespace vertan {

// The buckling coefficient for λ: long-term loads piecewise linear through (6; 0.92),
// (10; 0.90), (15; 0.80), (20; 0.60); short-term loads 0.9 − 0.005·(λ − 10) unclamped.
double BucklingCoefficient(double lambda, bool longTerm);

// The report's last line, by the conclusion of the check.
inline constexpr const char* kConclusionEnsured =
    "ВЫВОД: прочность поперечного сечения колонны обеспечена.";
inline constexpr const char* kConclusionNotEnsured =
    "ВЫВОД: прочность поперечного сечения колонны НЕ обеспечена.";

struct BiaxialCheck {
    double fi = 0, N_ult = 0;
    double Ab = 0, Fst = 0, As_tot = 0;  // mm²
    double percentage = 0;               // steel and bars over B·H, %
    double Ncr = 0, kmax = 0;
    bool ensured = false;  // the verdict
};

// Ny_max and Nz_max are the limit forces of the two axis passes.
BiaxialCheck ComputeBiaxialCheck(StageOutput& w, const CheckInputs& c, double Ny_max, double Nz_max,
                                 bool stabilityLost);

}  // namespace vertan
