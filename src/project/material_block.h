// The user's material overrides in the project file: one line per row of the material dialog.
#pragma once

#include "project/project_blocks.h"

namespace vertan {

// "[Характеристики материалов]": nine lines in the dialog's order (Ry, Est, Rb, εb2, Eb, Eb1,
// Rs, Rsc, Es), each the "Редактировать" flag (0 or 1), a tab and the row's text. Written only
// when at least one flag is set.
extern const ProjectBlockKind kMaterialBlock;

}  // namespace vertan
