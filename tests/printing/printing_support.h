// What the document tests share: a project calculated as the window would, and the output of
// a command that reads a written document back.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "session/one_file_prompts.h"
#include "session/session.h"

namespace vertan::printing {

// The session opens `file` (or starts with the default project) and runs the calculation;
// nothing asks a question, and no error may be shown.
inline ReportSnapshot RunProject(const std::string& file) {
    OneFilePrompts prompts(file);
    Session session(prompts, nullptr, ',');
    session.Startup();
    if (!file.empty()) {
        session.NOpenClick();
        session.Button_CalculateClick();
    }
    for (const std::string& error : prompts.errors) ADD_FAILURE() << error;
    return session.reportSnapshot();
}

// What `command` (redirections included) writes to its standard output; empty when it cannot run.
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

}  // namespace vertan::printing
