// vertan-report: the calculation of project files without a display.
#include <iostream>

#include "cli/console_text.h"
#include "cli/report_tool.h"
#include "cli/section_dxf_file.h"
#include "cli/tool_environment.h"

// The arguments are converted and both streams set up before anything can print. RunReportTool
// then gets the environment's writers, any of which it may find empty and refuse, and its status
// becomes the exit code of the process.
int main(int argc, char** argv) {
    const std::vector<std::string> args = vertan::Utf8Arguments(argc, argv);
    vertan::PrepareUtf8Streams();
    const vertan::ToolEnvironment environment = vertan::MakeToolEnvironment(argc, argv);
    return vertan::RunReportTool(args, environment.localeSeparator, environment.writeImage,
                                 std::cout, std::cerr, environment.writeDiagram,
                                 environment.writePdf, vertan::SectionDxfFileWriter(),
                                 environment.writeOdt);
}
