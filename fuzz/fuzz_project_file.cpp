// Any bytes as a project file, through the whole path of vertan-report: start the program,
// open the file, draw the section, press «Рассчитать». Every outcome is a report or a message
// of the program's own (never an escaped library exception, never INF or NAN shown), within
// the fuzzer's time limit. Then the project as opened is saved and opened again: the saved
// file must open without a file error and give back the same lines.
#include <cstdint>
#include <cstdio>
#include <string>

#include "calc/section_layout.h"
#include "cli/report_tool.h"
#include "fuzz_support.h"
#include "model/catalogue.h"
#include "project/project_file.h"
#include "project/text_file.h"
#include "session/section_picture.h"
#include "session/session.h"

namespace {

using namespace vertan;
using fuzz::Fail;

// The program's messages are Russian; an English what() is a library exception that escaped.
bool ProgramMessage(const std::string& text) {
    for (unsigned char c : text)
        if (c == 0xD0 || c == 0xD1) return true;
    return false;
}

bool ShowsNonFinite(const std::string& text) {
    return text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos;
}

void CheckOutcome(const FileOutcome& o) {
    if (o.error && !ProgramMessage(*o.error)) Fail("not a message of the program", *o.error);
    for (const std::string& line : o.report)
        if (ShowsNonFinite(line)) Fail("report shows a non-finite value", line);
    for (const std::string& box : o.results)
        if (ShowsNonFinite(box)) Fail("result box shows a non-finite value", box);
    if (ShowsNonFinite(o.kmax)) Fail("kmax shows a non-finite value", o.kmax);
}

std::optional<std::string> DrawSectionImage(Session& session, const std::string&) {
    fuzz::CheckingCanvas canvas;
    ProjectState copy = session.project();
    try {
        UpdateSectionAndPicture(copy, &canvas);
    } catch (const std::exception& e) {
        if (!fuzz::KnownError(e)) throw;
        return std::string(e.what());
    }
    return std::nullopt;
}

// Lines the section update sets again: the count lists show their remembered count capped for
// the section (46, 56), the plate boxes the catalogue's values of the profile (28 to 34).
bool Derived(int line) {
    return line == 46 || line == 56 || line == 28 || line == 30 || line == 32 || line == 34;
}

// What Open and then Save do to the engine's state, without the calculation.
ProjectState Opened(const std::vector<std::string>& lines, bool& readAll) {
    ProjectState p;
    ApplyNewDefaults(p.input);
    try {
        p.Recompute();
        UpdateSteelSection(p.input, p.steel);
        UpdateSectionAndPicture(p, nullptr);
    } catch (const std::exception&) {
        Fail("the new project does not lay out");
    }
    readAll = false;
    try {
        ReadProjectLines(p, lines, "fuzz.Vertan");
        readAll = true;
        p.Recompute();
        UpdateSectionAndPicture(p, nullptr);
    } catch (const std::exception& e) {
        if (!fuzz::KnownError(e)) throw;
    }
    return p;
}

void CheckSavedFileOpens(const std::vector<std::string>& lines) {
    bool readAll = false;
    const ProjectState p = Opened(lines, readAll);
    std::vector<std::string> saved;
    try {
        saved = WriteProjectLines(p);
    } catch (const std::exception& e) {
        if (!fuzz::KnownError(e)) throw;
        return;  // Save refused with a message and wrote nothing
    }
    const std::filesystem::path file = fuzz::ScratchFile();
    WriteTextFileLines(file, saved);
    const std::vector<std::string> again = ReadTextFileLines(file);
    bool readAgain = false;
    try {
        const ProjectState q = Opened(again, readAgain);
        const std::vector<std::string> resaved = WriteProjectLines(q);
        for (int i = 0; i < kFixedProjectLines; ++i)
            if (!Derived(i + 1) && fuzz::PlainAscii(saved[i]) && resaved[i] != saved[i])
                Fail("line changed on the way through the file", saved[i]);
    } catch (const FileError& e) {
        Fail("a saved project does not open", e.what());
    }
    if (!readAgain) Fail("a saved project does not open");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return 0;
    const std::filesystem::path file = fuzz::ScratchFile();
    if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        Fail("scratch file", file.string());
    }
    ToolOptions options;
    options.sectionImage = "section.png";
    CheckOutcome(ProcessProjectFile(file.string(), options, ',', DrawSectionImage));

    std::vector<std::string> lines;
    try {
        lines = ReadTextFileLines(file);
    } catch (const FileError&) {
        return 0;
    }
    CheckSavedFileOpens(lines);
    return 0;
}
