// Вертан: the program. Creates the main window (which creates the material dialog, the report
// window, the manual window and the About box in that order) and runs until it is closed.
// `vertan FILE.Vertan` opens that project once start-up has run.
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <string>
#include <vector>

#include "qtcanvas/program_fonts.h"
#include "session/program_arguments.h"
#include "ui/desktop_identity.h"
#include "ui/program_font.h"
#include "ui/vertan_form.h"
#include "util/decimal_separator.h"
#include "util/program_version.h"

namespace {

char DecimalSeparator() {
    return vertan::DecimalSeparatorFor(QLocale::system().decimalPoint().toStdString());
}

// --help and --version print without a display, so they are answered before Qt starts.
bool AnsweredWithoutWindow(int argc, char* argv[]) {
    const vertan::ProgramArguments parsed =
        vertan::ParseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    using Action = vertan::ProgramArguments::Action;
    if (parsed.action == Action::PrintHelp)
        std::fputs(vertan::ProgramHelpText().c_str(), stdout);
    else if (parsed.action == Action::PrintVersion)
        std::fputs(vertan::ProgramVersionText(vertan::kProgramVersion).c_str(), stdout);
    return parsed.action == Action::PrintHelp || parsed.action == Action::PrintVersion;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (AnsweredWithoutWindow(argc, argv)) return 0;
    QApplication app(argc, argv);
    vertan::ui::IdentifyToTheDesktop();
    // Qt has taken its own options (-platform, -style …) out; the rest is ours.
    std::vector<std::string> args;
    for (const QString& arg : QApplication::arguments().mid(1)) args.push_back(arg.toStdString());
    const vertan::ProgramArguments parsed = vertan::ParseProgramArguments(args);
    if (parsed.action == vertan::ProgramArguments::Action::UsageError) {
        std::fprintf(stderr, "vertan: %s\nСправка: vertan --help\n", parsed.error.c_str());
        return 2;
    }

    vertan::LoadProgramFonts();
    // Qt's own buttons and dialogs in Russian («Да» / «Нет»).
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    QApplication::setFont(vertan::ui::ProgramFont());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vertan.svg")));

    vertan::ui::TVertanForm window(nullptr, DecimalSeparator());
    // A path relative to the folder the program was started in, kept whole for the title and
    // «Последние проекты».
    if (!parsed.file.empty())
        window.SetStartUpFile(
            QFileInfo(QString::fromStdString(parsed.file)).absoluteFilePath().toStdString());
    window.show();
    return QApplication::exec();
}
