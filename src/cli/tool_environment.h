// What vertan-report takes from where it runs: the locale's decimal separator and the writers
// that need the toolkit (the section drawing, the report document). A build without Qt supplies no
// writers, and the tool then refuses the options that need them with a clear message.
#pragma once

#include "cli/report_tool.h"

namespace vertan {

struct ToolEnvironment {
    char localeSeparator = ',';
    SectionImageWriter writeImage;  // empty without Qt
    ReportDocumentWriter writePdf;  // empty without Qt
    ReportDocumentWriter writeOdt;  // empty without Qt
    DiagramSvgWriter writeDiagram;  // empty without Qt
};

ToolEnvironment MakeToolEnvironment(int& argc, char** argv);

}  // namespace vertan
