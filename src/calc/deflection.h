// Report section 2: the reduced section, the slenderness about each axis and, above a
// slenderness of 14, the stiffness, the critical force and the deflection factor.
#pragma once

#include "calc/bending_stage.h"
#include "calc/check_inputs.h"
#include "calc/reduced_section.h"
#include "calc/stage_output.h"

namespace vertan {

struct Deflection {
    ReducedSection red;
    float i_y_red = 0, i_z_red = 0;
    double e0_y = 0, e0_z = 0;
    BendingAxis bendingY, bendingZ;  // what the moments act on (bending_stage.h)
    AxisDeflection y, z;
};

Deflection ComputeDeflection(StageOutput& w, const CheckInputs& c);

}  // namespace vertan
