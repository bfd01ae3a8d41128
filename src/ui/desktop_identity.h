// How the program names itself to the desktop, so that its window is linked to its menu entry:
// the desktop file's name (the Wayland app id) and the application name (the X11 window class,
// which the menu entry names in StartupWMClass).
#pragma once

namespace vertan::ui {

// The desktop file's name without ".desktop"; the same fixed id names the package's files.
const char* DesktopFileId();

// Called once the application object exists, before any window is created.
void IdentifyToTheDesktop();

}  // namespace vertan::ui
