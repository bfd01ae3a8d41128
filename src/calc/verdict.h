// Where a column's verdict is decided: the critical force of the biaxial check, the
// utilisation factor kmax and whether the strength is ensured. The report's last line, every
// load case, every point of the interaction diagrams and every candidate of the selection
// take their verdict from here.
#pragma once

namespace vertan {

struct Utilisation {
    double Ncr = 0;   // the critical axial force under biaxial bending
    double kmax = 0;  // Nx / Ncr
};

// From the limit forces of the two passes and the ultimate axial force (N). Throws
// ArithmeticError where a quotient cannot be formed.
Utilisation ComputeUtilisation(double Nx, double Ny_max, double Nz_max, double N_ult);

// The verdict of the strength: 0 ≤ kmax ≤ 1 (a negative kmax means a negative Ncr) and the
// column has not lost its stability about either axis.
bool StrengthEnsured(double kmax, bool stabilityLost);

// What the studies count as an ensured check: no run check failed and the strength is ensured.
bool CheckEnsured(bool runValid, bool strengthEnsured);

}  // namespace vertan
