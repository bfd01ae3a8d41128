// Report sections 3 and 4: the eccentricities of the axial force measured from the tensioned
// bars, and the limiting relative height of the compressed zone.
#pragma once

#include "calc/check_inputs.h"
#include "calc/deflection.h"
#include "calc/stage_output.h"

namespace vertan {

struct Eccentricities {
    double e_1_y = 0, e_1_z = 0;
};

struct LimitingHeight {
    double xi_st = 0, xi_s = 0, xi_R = 0;
};

Eccentricities ComputeEccentricities(StageOutput& w, const Deflection& d);
LimitingHeight ComputeLimitingHeight(StageOutput& w, const MaterialSet& m);

}  // namespace vertan
