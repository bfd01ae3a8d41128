// The program's version as the user sees it ("2.1"), given by the build from the project
// version in CMakeLists.txt, so that titles, the About box, --version and the manual agree.
#pragma once

#include <string>

namespace vertan {

inline const std::string kProgramVersion = VERTAN_VERSION;

}  // namespace vertan
