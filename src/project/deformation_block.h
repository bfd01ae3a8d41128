// Whether the report shows the deformation model's section, in the project file.
#pragma once

#include "project/project_blocks.h"

namespace vertan {

// "[Деформационная модель]": one line, 1 when the report shows the section, 0 when not. Written
// only while the box is ticked; without the block the box is clear.
extern const ProjectBlockKind kDeformationBlock;

}  // namespace vertan
