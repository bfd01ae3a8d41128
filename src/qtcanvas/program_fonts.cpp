/*
 * Builds fonts from ordered family lists, so that Qt takes the first family it finds, and
 * registers font files for the whole application.
 */
#include "qtcanvas/program_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace vertan {

QFont ReportFontFace() {
    // fontconfig maps Courier New to its metric twin Liberation Mono where it is installed.
    QFont font(QStringLiteral("Courier New"));
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

QFont ProgramFontFace() {
    QFont font(QStringLiteral("Tahoma"));
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void LoadProgramFonts() {
    // The flag is set before the files are tried, so a file that is absent on the first call is
    // not looked for again.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    for (const char* path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString file = QString::fromLatin1(path);
        if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
    }
}

}  // namespace vertan
