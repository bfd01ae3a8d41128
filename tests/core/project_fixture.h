// Small helpers that build project states for the engine tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/section_layout.h"
#include "model/catalogue.h"
#include "session/calculate_command.h"
#include "session/section_picture.h"

namespace vertan::testing {

// The project as New leaves it, with its section laid out.
inline ProjectState DefaultProject() {
    ProjectState p;
    ApplyNewDefaults(p.input);
    p.Recompute();
    UpdateSectionAndPicture(p, nullptr);
    return p;
}

// Stands in for the window's messages and keeps the texts in the order they were shown.
struct RecordedMessages : RunMessages {
    std::vector<std::string> texts;
    void ShowRunMessage(const std::string& text) override { texts.push_back(text); }
};

struct RunOutcome {
    ReportText report;
    ResultsDisplay display;
    std::vector<std::string> messages;
    std::string error;  // empty when the run completed
};

// An exception from the run ends up as text in `error` instead of failing the test. The report,
// display and messages keep whatever was produced before it. The project is passed by reference,
// so changes made by the run stay in it.
inline RunOutcome RunProject(ProjectState& p) {
    RunOutcome o;
    RecordedMessages m;
    try {
        PressCalculate(p, o.report, o.display, m, nullptr);
    } catch (const std::exception& e) {
        o.error = e.what();
    }
    o.messages = m.texts;
    return o;
}

// A file that cannot be opened gives an empty list, not an error. A last line without a line break
// is still included.
inline std::vector<std::string> ReadUtf8Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Matches a whole line exactly; part of a line does not count.
inline bool Contains(const ReportText& report, const std::string& line) {
    for (const std::string& l : report)
        if (l == line) return true;
    return false;
}

}  // namespace vertan::testing
