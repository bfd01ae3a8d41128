/*
 * Turns the argument list into a single action, with a file or an error text where one applies.
 * Help and version are looked for first, over all the options, so they win even beside an unknown
 * option. After that one pass sorts the arguments into options and files, and the first bad one
 * ends it.
 */
#include "session/program_arguments.h"

#include <algorithm>

namespace vertan {
namespace {

bool Has(const std::vector<std::string>& args, const char* longName, const char* shortName) {
    // Without a "--" this is args.end() and everything is searched. With `-- -h` the search stops
    // before "-h", which is then taken as a file name.
    const auto options = std::find(args.begin(), args.end(), "--");
    return std::any_of(args.begin(), options,
                       [&](const std::string& a) { return a == longName || a == shortName; });
}

ProgramArguments UsageError(std::string text) {
    ProgramArguments result;
    result.action = ProgramArguments::Action::UsageError;
    result.error = std::move(text);
    return result;
}

}  // namespace

ProgramArguments ParseProgramArguments(const std::vector<std::string>& args) {
    ProgramArguments result;
    if (Has(args, "--help", "-h")) {
        result.action = ProgramArguments::Action::PrintHelp;
        return result;
    }
    if (Has(args, "--version", "-v")) {
        result.action = ProgramArguments::Action::PrintVersion;
        return result;
    }
    bool optionsEnded = false;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
            return UsageError("неизвестный параметр «" + a + "»");
        } else if (a.empty()) {
            return UsageError("пустое имя файла");
        } else {
            files.push_back(a);
        }
    }
    // Counted after the loop, so an unknown option is reported ahead of surplus files.
    if (files.size() > 1) return UsageError("можно открыть только один файл проекта");
    if (!files.empty()) result.file = files.front();
    return result;
}

std::string ProgramHelpText() {
    return "Использование: vertan [ФАЙЛ.Vertan]\n"
           "Проверка сталежелезобетонной колонны с жёсткой арматурой из прокатного двутавра.\n"
           "\n"
           "  ФАЙЛ.Vertan    открыть этот проект при запуске\n"
           "  -h, --help     показать эту справку и выйти\n"
           "  -v, --version  показать версию и выйти\n"
           "\n"
           "Расчёт файлов проектов без окна: vertan-report --help.\n";
}

std::string ProgramVersionText(const std::string& version) {
    return "Вертан " + version + "\n";
}

}  // namespace vertan
