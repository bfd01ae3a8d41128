// The document tests measure and draw text, so they run inside an application with the
// program's fonts, on the offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "qtcanvas/program_fonts.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    vertan::LoadProgramFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
