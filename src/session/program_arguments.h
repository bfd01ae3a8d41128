// The command line of the window program: `vertan [FILE.Vertan]`, `vertan --help`,
// `vertan --version`. Toolkit-free, so the rules are tested without a display.
#pragma once

#include <string>
#include <vector>

namespace vertan {

struct ProgramArguments {
    enum class Action { Run, PrintHelp, PrintVersion, UsageError };
    Action action = Action::Run;
    std::string file;   // the project to open at start-up; empty for none
    std::string error;  // for UsageError: what is wrong, in Russian
};

// `args` without the program name. --help (-h) wins over everything, then --version (-v);
// "--" ends the options, so a file whose name starts with "-" can still be given.
ProgramArguments ParseProgramArguments(const std::vector<std::string>& args);

// The text --help prints; `version` as in "2.1".
std::string ProgramHelpText();
std::string ProgramVersionText(const std::string& version);

}  // namespace vertan
