// The project file as lines: 58 fixed lines with the inputs as the window shows them, then the
// distances between bar positions (along y) and between rows (along z). The meaning of a line
// is its place in the file; there is no header and no version.
#pragma once

#include <string>
#include <vector>

#include "model/project_state.h"

namespace vertan {

inline constexpr int kFixedProjectLines = 58;

// The 58 fixed lines, then gapY[0 … n_col − 2] and gapZ[0 … n_row − 2] in the general number
// format with the project's decimal separator, then the blocks the project uses. The counts are
// those the lists show (as of the last section update), the same the count lines 46 and 56 hold. A
// text holding a line break or a NUL throws FileError: no line of it could be read back.
std::vector<std::string> WriteProjectLines(const ProjectState& p);

// Applies the lines to the inputs and the spacings in file order, then the blocks after the
// spacings (project_blocks.h). A count line (46, 56) sets both the position and the remembered
// position of its list, and the count it stands for says how many spacing lines follow. A
// spacing may have either decimal mark. Afterwards the spacing flags follow CheckBox_step:
// checked means uniform steps, cleared means the file's gaps.
// A missing line, a position or flag that is not an integer, a count above 30, a spacing that
// is not a number or a damaged block throws FileError naming `fileName` and the line, and `p`
// is left exactly as it was. Results, the section update and the grids are the caller's.
void ReadProjectLines(ProjectState& p, const std::vector<std::string>& lines,
                      const std::string& fileName);

}  // namespace vertan
