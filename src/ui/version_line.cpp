/*
 * Formats a file's time stamp as one line of Russian text, with the month as a word.
 */
#include "ui/version_line.h"

#include "util/program_version.h"

namespace vertan::ui {
namespace {

constexpr const char* kMonthsGenitive[12] = {"января",   "февраля", "марта",  "апреля",
                                             "мая",      "июня",    "июля",   "августа",
                                             "сентября", "октября", "ноября", "декабря"};

}  // namespace

std::string VersionLine(const FileStamp& stamp) {
    // Guards the table index: month 12 reads entry 11, while 0 or 13 gives an empty name and
    // leaves the blanks on both sides of it.
    const bool knownMonth = stamp.month >= 1 && stamp.month <= 12;
    const std::string month = knownMonth ? kMonthsGenitive[stamp.month - 1] : "";
    const std::string minutes = (stamp.minute < 10 ? "0" : "") + std::to_string(stamp.minute);
    return "Версия " + kProgramVersion + " от " + std::to_string(stamp.day) + " " + month + " " +
           std::to_string(stamp.year) + " г, " + std::to_string(stamp.hour) + ":" + minutes + " ";
}

}  // namespace vertan::ui
