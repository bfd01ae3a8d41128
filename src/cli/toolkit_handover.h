// vertan-report without Qt, and its part with Qt beside it. Loading the toolkit costs most of a
// run's time, so the program that starts has none of it; it hands the whole run over to the part
// with Qt (vertan-report-qt, the same tool built with the toolkit) only when the run needs it:
// to draw (the section's picture, the diagrams, the report document as PDF or ODT) or to read the decimal separator of
// a named locale, which only the toolkit reads as the window does.
#pragma once

#include <string>
#include <vector>

namespace vertan {

// Whether the run these arguments ask for needs the part with Qt.
bool RunNeedsToolkit(const std::vector<std::string>& args);

// Replaces this process by the part with Qt, with the same arguments. Returns only when that
// part cannot be started; the run then goes on without it.
void HandOverToToolkit(char** argv);

}  // namespace vertan
