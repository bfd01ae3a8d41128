// Section 1 of the report, "1 ИСХОДНЫЕ ДАННЫЕ.": the input data, material and steel values in
// effect for the check. The check writes it in four pieces because it makes its own checks
// between them.
#pragma once

#include "calc/check_inputs.h"
#include "calc/stage_output.h"

namespace vertan {

// Heading, 1.1 steel section and 1.2 concrete (up to the Eb1 line); the list texts and the
// hand-set marks come from the described project.
void WriteSteelAndConcrete(StageOutput& w, const CheckInputs& c, const ProjectState& described);
// 1.3 bars.
void WriteBars(StageOutput& w, const CheckInputs& c, const ProjectState& described);
// 1.4 loads.
void WriteLoads(StageOutput& w, const CheckLoads& loads, LoadDuration duration);
// 1.5 geometry (ending with the blank line after Lz).
void WriteGeometry(StageOutput& w, const CheckInputs& c);

}  // namespace vertan
