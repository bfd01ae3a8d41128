// The document tests measure and draw text and lay out the diagrams' charts, so they run inside
// an application with the program's fonts, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "qtcanvas/program_fonts.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vertan::LoadProgramFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
