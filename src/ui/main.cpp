// Вертан: the program. Creates the main window (which creates the material dialog, the report
// window, the manual window and the About box in that order) and runs until it is closed.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "qtcanvas/program_fonts.h"
#include "ui/program_font.h"
#include "ui/vertan_form.h"

namespace {

// The user's decimal separator; anything but a point or a comma falls back to the comma.
char DecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point == QLatin1String(".")) return '.';
    return ',';
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vertan::LoadProgramFonts();
    // Qt's own buttons and dialogs in Russian («Да» / «Нет»).
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    QApplication::setFont(vertan::ui::ProgramFont());

    vertan::ui::TVertanForm window(nullptr, DecimalSeparator());
    window.show();
    return QApplication::exec();
}
