// The project the thread tests compute: as New leaves it, with its section laid out.
#pragma once

#include "calc/section_layout.h"
#include "model/catalogue.h"
#include "model/project_state.h"

namespace vertan {

inline ProjectState DefaultProject() {
    ProjectState p;
    ApplyNewDefaults(p.input);
    UpdateSteelSection(p.input, p.steel);
    p.Recompute();
    UpdateSection(p);
    return p;
}

}  // namespace vertan
