/*
 * Combines the two uniaxial limit forces by reciprocals: with Ny_max 200, Nz_max 300 and N_ult
 * 600, 1/Ncr is 1/150, so Nx 75 gives kmax 0.5.
 */
#include "calc/verdict.h"

#include "util/checked_math.h"

namespace vertan {

Utilisation ComputeUtilisation(double Nx, double Ny_max, double Nz_max, double N_ult) {
    Utilisation u;
    u.Ncr = Div(1, Div(1, Ny_max) + Div(1, Nz_max) - Div(1, N_ult));
    u.kmax = Div(Nx, u.Ncr);
    return u;
}

bool StrengthEnsured(double kmax, bool stabilityLost) {
    return kmax >= 0 && kmax <= 1 && !stabilityLost;
}

bool CheckEnsured(bool runValid, bool strengthEnsured) {
    return runValid && strengthEnsured;
}

}  // namespace vertan
