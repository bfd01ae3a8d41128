/*
 * Builds three fonts from two faces, sized in points; the message font is the bold variant of the
 * program font.
 */
#include "ui/program_font.h"

#include "qtcanvas/program_fonts.h"

namespace vertan::ui {

QFont ProgramFont() {
    QFont font = ProgramFontFace();
    font.setPointSize(8);
    return font;
}

QFont MessageFont() {
    QFont font = ProgramFont();
    font.setBold(true);
    return font;
}

QFont ReportFont() {
    QFont font = ReportFontFace();
    font.setPointSize(8);
    return font;
}

}  // namespace vertan::ui
