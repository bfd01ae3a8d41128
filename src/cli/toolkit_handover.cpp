#include "cli/toolkit_handover.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "cli/report_tool.h"

namespace vertan {

namespace {

// The locale name the toolkit reads the numbers' format from: LC_ALL, else LC_NUMERIC, else
// LANG.
std::string_view NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

// No locale, or the C locale in any encoding: its separator is the point, with or without
// the toolkit.
bool PlainLocale(std::string_view name) {
    return name.empty() || name == "C" || name.starts_with("C.");
}

}  // namespace

bool RunNeedsToolkit(const std::vector<std::string>& args) {
    ToolOptions o;
    if (ParseToolArguments(args, o)) return false;  // a usage message, the same either way
    if (!o.sectionImage.empty() || !o.diagramsSvg.empty() || !o.pdf.empty() || !o.odt.empty())
        return true;
    return !o.separator && !PlainLocale(NumericLocaleName());
}

void HandOverToToolkit(char** argv) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;
    // Beside this program in a build, in the program's own folder of libexec when installed.
    char* const own = argv[0];
    for (const std::filesystem::path& part :
         {self.parent_path() / "vertan-report-qt",
          self.parent_path() / VERTAN_REPORT_QT_FROM_BINDIR / "vertan-report-qt"}) {
        if (::access(part.c_str(), X_OK) != 0) continue;
        argv[0] = const_cast<char*>(part.c_str());
        ::execv(part.c_str(), argv);
    }
    argv[0] = own;
}

}  // namespace vertan
