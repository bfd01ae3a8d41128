// vertan-report's surroundings without Qt: the decimal separator of the user's locale, and no
// drawing.
#include <clocale>
#include <string>

#include "cli/tool_environment.h"
#include "util/decimal_separator.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vertan {

namespace {

char LocaleSeparator() {
#ifdef _WIN32
    wchar_t point[8] = {};
    // 2: one character and the terminating null.
    const bool onePoint =
        ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 8) == 2;
    return DecimalSeparatorFor(onePoint && point[0] == L'.' ? "." : "");
#else
    // Read once and put back: nothing else in the program depends on the C locale.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    char separator = DecimalSeparatorFor("");
    if (std::setlocale(LC_NUMERIC, "")) {
        const char* point = std::localeconv()->decimal_point;
        separator = DecimalSeparatorFor(point ? point : "");
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    return separator;
#endif
}

}  // namespace

ToolEnvironment MakeToolEnvironment(int&, char**) {
    ToolEnvironment environment;
    environment.localeSeparator = LocaleSeparator();
    return environment;
}

}  // namespace vertan
