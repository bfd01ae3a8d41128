/*
 * Turns labels and numbers into finished lines at the end of the caller's report, using the one
 * decimal separator given to the writer.
 */
#include "report/report_text.h"

#include "util/checked_math.h"
#include "util/number_format.h"

namespace vertan {

void ReportWriter::Line(std::string_view text) {
    text_.emplace_back(text);
}

void ReportWriter::Value(std::string_view label, double value, int decimals,
                         std::string_view suffix) {
    // Checked before the line is built, so a value that faults adds nothing to the report.
    Finite(value);
    std::string line(label);
    line += FormatFixed(value, decimals, separator_);
    line += suffix;
    text_.push_back(std::move(line));
}

void ReportWriter::Integer(std::string_view label, int value, std::string_view suffix) {
    std::string line(label);
    line += std::to_string(value);
    line += suffix;
    text_.push_back(std::move(line));
}

}  // namespace vertan
