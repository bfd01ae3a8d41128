#include "qtcanvas/program_fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>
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
#ifdef Q_OS_WIN
    // Text keeps its designed widths, as on Linux, where the windows were laid out: whole-pixel
    // hinting across would widen some captions past their labels on the offscreen platform.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

void LoadProgramFonts() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
#ifdef Q_OS_WIN
    // The offscreen platform, on which vertan-report draws, sees no system font on Windows: the
    // faces the windows and the documents use are loaded from the system's fonts folder.
    const QDir fonts(QStandardPaths::writableLocation(QStandardPaths::FontsLocation));
    for (const char* name :
         {"tahoma.ttf", "tahomabd.ttf", "cour.ttf", "courbd.ttf", "arial.ttf", "arialbd.ttf"}) {
        const QString file = fonts.filePath(QString::fromLatin1(name));
        if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
    }
#else
    for (const char* path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString file = QString::fromLatin1(path);
        if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
    }
#endif
}

}  // namespace vertan
