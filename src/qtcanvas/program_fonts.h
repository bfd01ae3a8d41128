// The fonts the program draws and prints with, loaded into the application's font database.
#pragma once

namespace vertan {

// Registers Tahoma (regular and bold) from the Wine font folder when it is installed; without
// it Qt's font matching falls back to a sans-serif face. Needs a QGuiApplication. Safe to call
// more than once.
void LoadProgramFonts();

}  // namespace vertan
