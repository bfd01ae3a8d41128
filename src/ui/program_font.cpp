#include "ui/program_font.h"

#include <QStringList>

namespace vertan::ui {

QFont ProgramFont() {
    QFont font(QStringLiteral("Tahoma"), 8);
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont MessageFont() {
    QFont font = ProgramFont();
    font.setBold(true);
    return font;
}

QFont ReportFont() {
    // fontconfig maps Courier New to its metric twin Liberation Mono where it is installed.
    QFont font(QStringLiteral("Courier New"), 8);
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

}  // namespace vertan::ui
