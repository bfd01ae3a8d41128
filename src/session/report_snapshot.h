// What the printed report is made of: the report of the latest run with the project it was
// computed for, so the document's drawing and title match its text even after later edits.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/project_state.h"
#include "report/report_text.h"

namespace vertan {

inline constexpr const char* kProgramNameAndVersion = "Вертан v2.1";
inline constexpr const char* kNewProjectName = "Новый проект";

struct ReportSnapshot {
    ReportText report;
    ProjectState project;           // as it stood when the run ended
    std::string projectName;        // the project's file, or kNewProjectName
    std::int64_t calculatedAt = 0;  // seconds since 1970-01-01 UTC; 0 before any run
    // The printed document's sheets in the frame of design documents with the project's title
    // block, instead of the plain layout.
    bool framed = false;
};

// Writes the report document of a snapshot to a file; throws FileError (or another
// std::exception) naming the file when it cannot.
using ReportDocumentWriter =
    std::function<void(const ReportSnapshot& snapshot, const std::string& path)>;

}  // namespace vertan
