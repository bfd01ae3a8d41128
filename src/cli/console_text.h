// The command line and the standard streams as UTF-8 on every platform. On Windows the
// arguments come from the wide command line, the report goes out in binary mode (the same bytes
// as elsewhere, LF line ends) and text bound for a console window is shown in its own letters.
#pragma once

#include <string>
#include <vector>

namespace vertan {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Sets up std::cout and std::cerr for UTF-8 text; call once, before any output.
void PrepareUtf8Streams();

}  // namespace vertan
