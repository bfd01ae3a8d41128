// The window program's command line: one project file, --help, --version, and clear usage
// errors for everything else.
#include "session/program_arguments.h"

#include <gtest/gtest.h>

namespace vertan {
namespace {

using Action = ProgramArguments::Action;

struct ArgumentsCase {
    const char* name;
    std::vector<std::string> args;
    Action action;
    std::string file;
    // Left empty in the rows that expect no error: find("") returns 0 for every string, so that
    // check then passes whatever the error holds.
    std::string errorPart;  // a piece of the usage error
};

class ProgramArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(ProgramArgumentsTest, Parses) {
    const ArgumentsCase& c = GetParam();
    const ProgramArguments parsed = ParseProgramArguments(c.args);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.file, c.file);
    EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos) << parsed.error;
    // Ties the message to the action in both directions: a usage error must have a text, and the
    // other actions must have none.
    EXPECT_EQ(parsed.error.empty(), c.action != Action::UsageError);
}

// The rows also fix precedence. Help is chosen even after an unknown option, and --version after a
// file name leaves the file empty. After "--" a name such as "-h.Vertan" is a file, not an option.
// The lambda turns each row's name into the test name, so names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramArgumentsTest,
    ::testing::Values(
        ArgumentsCase{"Nothing", {}, Action::Run, "", ""},
        ArgumentsCase{
            "OneFile", {"/home/инженер/К-1.Vertan"}, Action::Run, "/home/инженер/К-1.Vertan", ""},
        ArgumentsCase{"Help", {"--help"}, Action::PrintHelp, "", ""},
        ArgumentsCase{
            "ShortHelpWinsOverAnUnknownOption", {"--bad", "-h"}, Action::PrintHelp, "", ""},
        ArgumentsCase{"Version", {"a.Vertan", "--version"}, Action::PrintVersion, "", ""},
        ArgumentsCase{"UnknownOption", {"--open", "a.Vertan"}, Action::UsageError, "", "«--open»"},
        ArgumentsCase{"TwoFiles", {"a.Vertan", "b.Vertan"}, Action::UsageError, "", "только один"},
        ArgumentsCase{"EmptyName", {""}, Action::UsageError, "", "пустое"},
        ArgumentsCase{"DashDashEndsTheOptions", {"--", "-h.Vertan"}, Action::Run, "-h.Vertan", ""},
        ArgumentsCase{"LoneDashIsAFileName", {"-"}, Action::Run, "-", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vertan
