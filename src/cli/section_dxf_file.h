// vertan-report's --section-dxf: the section of the opened project as a DXF file. A build
// without the DXF library has no writer, and the tool refuses the option with a message.
#pragma once

#include "cli/report_tool.h"

namespace vertan {

// Empty when this build has no DXF library.
SectionImageWriter SectionDxfFileWriter();

}  // namespace vertan
