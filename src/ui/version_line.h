// The About box's version line, built from the local time stamp of the program's file.
#pragma once

#include <string>

namespace vertan::ui {

struct FileStamp {
    int day = 1, month = 1, year = 2000, hour = 0, minute = 0;  // local time; month 1..12
};

// "Версия 2.1 от 5 декабря 2022 г, 9:07 ": the hour without, the minutes always with two
// digits, and a trailing blank. A month outside 1..12 leaves the month name empty.
std::string VersionLine(const FileStamp& stamp);

}  // namespace vertan::ui
