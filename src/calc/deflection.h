// Report section 2: the reduced section, the slenderness about each axis and, above a
// slenderness of 14, the stiffness, the critical force and the deflection factor.
#pragma once

#include "calc/check_inputs.h"
#include "calc/reduced_section.h"
#include "calc/stage_output.h"

namespace vertan {

// The stored value of π² (the square of 3.14159), of the critical forces.
inline constexpr double kPiSquared = 9.869587728099999;

// The stiffness factor ks of the bars and the I-beam.
inline constexpr double kSteelStiffnessFactor = 0.7;

// One axis of section 2. Above the stiffness threshold the stiffness and the critical force
// are computed; below it they stay zero and the deflection factor is 1.
struct AxisDeflection {
    double slenderness = 0;
    double kb = 0, D = 0, Ncr = 0;
    double eta = 1;
    // The axial force exceeds the critical force: the column has lost its stability about
    // this axis, whatever the section strength says.
    bool stabilityLost = false;
};

struct Deflection {
    ReducedSection red;
    float i_y_red = 0, i_z_red = 0;
    double e0_y = 0, e0_z = 0;
    AxisDeflection y, z;
};

// The line (and run message) of a lost stability about Y or Z.
const char* LostStabilityText(bool aboutY);

Deflection ComputeDeflection(StageOutput& w, const CheckInputs& c);

}  // namespace vertan
