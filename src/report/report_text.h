// The calculation report: an ordered list of lines, appended to while a run computes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vertan {

using ReportText = std::vector<std::string>;

// Builds report lines: label + value in a fixed pattern + suffix, nothing added between them.
class ReportWriter {
  public:
    ReportWriter(ReportText& text, char separator) : text_(text), separator_(separator) {}

    void Line(std::string_view text);
    void Blank() { Line(" "); }
    // A value that is not finite stops the run as an arithmetic fault.
    void Value(std::string_view label, double value, int decimals, std::string_view suffix);
    void Integer(std::string_view label, int value, std::string_view suffix);

    char separator() const { return separator_; }
    ReportText& text() { return text_; }

  private:
    ReportText& text_;
    char separator_;
};

}  // namespace vertan
