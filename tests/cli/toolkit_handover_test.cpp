// vertan-report hands a run over to its part with Qt exactly when the run draws or reads the
// separator of a named locale; every other run is done without the toolkit.
#include "cli/toolkit_handover.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vertan {
namespace {

// The environment's locale variables set for one test and put back after it.
class LocaleVariables {
  public:
    // Values are copied into strings because a later setenv or unsetenv may invalidate the pointer
    // getenv returned. An unset variable is kept as nullopt, distinct from one set to an empty
    // string.
    LocaleVariables() {
        for (const char* name : kNames) {
            const char* value = getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    // Pairs names and values by index, so saved_ must stay in the order of kNames. A variable that
    // was unset before the test is removed again.
    ~LocaleVariables() {
        for (size_t i = 0; i < kNames.size(); ++i) Set(kNames[i], saved_[i]);
    }
    // A null argument removes its variable, so nothing from the previous case or the caller's
    // environment shows through.
    void Use(const char* all, const char* numeric, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_NUMERIC", numeric);
        Set("LANG", lang);
    }

  private:
    // Must list each variable that Use changes, or its old value would not be restored.
    static constexpr std::array<const char*, 3> kNames{"LC_ALL", "LC_NUMERIC", "LANG"};
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Takes plain pointers so that null becomes nullopt; converting a null pointer straight to an
    // optional string would construct std::string from null.
    static void Set(const char* name, const char* value) {
        Set(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    std::vector<std::optional<std::string>> saved_;
};

TEST(ToolkitHandover, OnlyARunThatDrawsOrReadsANamedLocaleNeedsTheToolkit) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        // Null stands for an unset variable. With LC_NUMERIC de_DE.UTF-8 and LANG C the numeric
        // locale decides, so the toolkit is expected.
        const char *all, *numeric, *lang;
        bool needs;
    } cases[] = {
        {"a report, C locale", {"a.Vertan"}, nullptr, nullptr, "C.UTF-8", false},
        {"JSON, no locale at all", {"--json", "a.Vertan"}, nullptr, nullptr, nullptr, false},
        {"a report, plain C", {"a.Vertan"}, nullptr, nullptr, "C", false},
        {"a named locale", {"a.Vertan"}, nullptr, nullptr, "ru_RU.UTF-8", true},
        {"POSIX is left to the toolkit", {"a.Vertan"}, nullptr, nullptr, "POSIX", true},
        {"a named locale, separator given",
         {"--decimal-separator", ".", "a.Vertan"},
         nullptr,
         nullptr,
         "ru_RU.UTF-8",
         false},
        {"LC_ALL before LANG", {"a.Vertan"}, "C", nullptr, "ru_RU.UTF-8", false},
        {"LC_NUMERIC before LANG", {"a.Vertan"}, nullptr, "de_DE.UTF-8", "C", true},
        {"the section drawing",
         {"--section-image", "s.png", "a.Vertan"},
         nullptr,
         nullptr,
         "C",
         true},
        {"the report document", {"--pdf", "a.pdf", "a.Vertan"}, nullptr, nullptr, "C", true},
        {"the document as OpenDocument Text",
         {"--odt", "a.odt", "a.Vertan"},
         nullptr,
         nullptr,
         "C",
         true},
        {"the section as DXF, drawn without the toolkit",
         {"--section-dxf", "s.dxf", "a.Vertan"},
         nullptr,
         nullptr,
         "C",
         false},
        {"the diagrams' pictures",
         {"--diagrams-svg", "d", "a.Vertan"},
         nullptr,
         nullptr,
         "C",
         true},
        {"the diagrams' points",
         {"--diagrams", "d.json", "a.Vertan"},
         nullptr,
         nullptr,
         "C",
         false},
        {"a usage error", {"--bogus"}, nullptr, nullptr, "ru_RU.UTF-8", false},
    };
    // Created once outside the loop, so it saves the environment before the first case alters it
    // and restores it after the last.
    LocaleVariables variables;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must precede the check: the same arguments give different answers under C and
        // ru_RU.UTF-8.
        variables.Use(c.all, c.numeric, c.lang);
        EXPECT_EQ(RunNeedsToolkit(c.args), c.needs);
    }
}

}  // namespace
}  // namespace vertan
