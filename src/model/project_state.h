// The whole state of one open project that the engine reads and writes: the inputs as shown,
// the material overrides, the derived material and steel values, the spacings and the layout.
#pragma once

#include <string>

#include "model/bar_layout.h"
#include "model/column_input.h"
#include "model/constructive_check.h"
#include "model/load_cases.h"
#include "model/materials.h"
#include "model/row_spacing.h"
#include "model/steel_section.h"
#include "model/title_block.h"

namespace vertan {

// What the section update shows besides the drawing.
struct SectionStatus {
    ConstructiveCheck failed = ConstructiveCheck::kNone;  // the first that fails
    std::string message = " ";                            // Label_Message
    bool calculateEnabled = true;
};

struct ProjectState {
    ColumnInput input;
    MaterialOverrides overrides;
    MaterialSet materials;
    SteelSection steel;
    RowSpacing spacing;
    BarLayout layout;
    SectionStatus status;
    char decimalSeparator = ',';
    LoadCaseTable cases;    // the load-case table, kept with the project
    TitleBlock titleBlock;  // the documents' title block, kept with the project

    void Recompute() { RecomputeMaterials(input, steel, materials, overrides, decimalSeparator); }
};

}  // namespace vertan
