// The fonts the program draws and prints with, loaded into the application's font database.
#pragma once

#include <QFont>

namespace vertan {

// The report's monospaced face: Courier New, its metric twin Liberation Mono, or another
// monospaced face that holds Cyrillic. No size is set.
QFont ReportFontFace();
// The windows' face: Tahoma, or a look-alike sans-serif face. No size is set.
QFont ProgramFontFace();

// Registers Tahoma (regular and bold) from the Wine font folder when it is installed; without
// it Qt's font matching falls back to a sans-serif face. On Windows, registers Tahoma, Courier
// New and Arial from the system's fonts folder, which the offscreen platform does not see.
// Needs a QGuiApplication. Safe to call more than once.
void LoadProgramFonts();

}  // namespace vertan
