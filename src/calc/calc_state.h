// The values one calculation run computes and hands from stage to stage (N, mm, N·mm, MPa).
#pragma once

#include "calc/reduced_section.h"

namespace vertan {

struct CalcState {
    bool RunValid = true;
    // Read by the run while it writes section 1.
    double Nx = 0, My = 0, Mz = 0;
    double H = 0, B = 0, a1 = 0, a2 = 0, L = 0;
    float Ly = 0, Lz = 0;
    double c_H = 0, c_B = 0;
    // Section 2.
    ReducedSection red;
    float i_y_red = 0, i_z_red = 0;
    double e0_y = 0, e0_z = 0;
    double etay = 1, etaz = 1;
    // Set when the axial force exceeds a critical force: the column has lost its stability
    // about that axis, whatever the section strength says.
    bool stabilityLost = false;
    // Sections 3 and 4.
    double e_1_y = 0, e_1_z = 0;
    double xi_st = 0, xi_s = 0, xi_R = 0;
    // Sections 5 and 6.
    double x_Y = 0;  // final compressed-zone height of the pass about Y
    double Ny_max = 0, Nz_max = 0;
};

}  // namespace vertan
