#include "qtcanvas/program_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

namespace vertan {

void LoadProgramFonts() {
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
