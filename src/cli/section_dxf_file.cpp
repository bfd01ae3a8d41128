/*
 * Builds the DXF drawing of a session's project wholly in memory and only then writes it to the
 * path, so a section that cannot be drawn leaves the file untouched; a std::exception from either
 * step comes back as text.
 */
#include "cli/section_dxf_file.h"

#include <exception>
#include <string>

#include "dxf/section_dxf.h"
#include "project/text_file.h"
#include "session/section_picture.h"
#include "session/session.h"
#include "util/utf8_path.h"

namespace vertan {

SectionImageWriter SectionDxfFileWriter() {
    return [](Session& session, const std::string& path) -> std::optional<std::string> {
        std::string bytes;
        try {
            bytes = SectionDxf(SectionFigureOfProject(session.project()));
        } catch (const std::exception& e) {
            return std::string("рисунок сечения не построен: ") + e.what();
        }
        try {
            WriteFileBytes(PathFromUtf8(path), bytes);
        } catch (const std::exception& e) {
            return e.what();
        }
        return std::nullopt;
    };
}

}  // namespace vertan
