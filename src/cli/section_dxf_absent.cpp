// A build without the DXF library: no writer, so --section-dxf is refused with a message.
#include "cli/section_dxf_file.h"

namespace vertan {

SectionImageWriter SectionDxfFileWriter() {
    return {};
}

}  // namespace vertan
