// Where the stages of a check send what they find besides their return values: report lines to
// an optional report, run messages to an optional listener. With neither, nothing is formatted,
// but a value the report would print must still be finite, so a check stops on the same faults
// with or without its report.
#pragma once

#include <string>
#include <string_view>

#include "report/report_text.h"
#include "util/checked_math.h"

namespace vertan {

// The modal message boxes a run shows; each pauses the run until it is closed.
class RunMessages {
  public:
    virtual ~RunMessages() = default;
    virtual void ShowRunMessage(const std::string& text) = 0;
};

class StageOutput {
  public:
    // `separator`: the decimal separator of the numbers in messages when there is no report.
    StageOutput(ReportWriter* report, RunMessages* messages, char separator = ',')
        : report_(report), messages_(messages), separator_(separator) {}

    bool reporting() const { return report_ != nullptr; }
    char separator() const { return report_ ? report_->separator() : separator_; }

    void Line(std::string_view text) {
        if (report_) report_->Line(text);
    }
    void Blank() {
        if (report_) report_->Blank();
    }
    void Value(std::string_view label, double value, int decimals, std::string_view suffix) {
        Finite(value);
        if (report_) report_->Value(label, value, decimals, suffix);
    }
    void Integer(std::string_view label, int value, std::string_view suffix) {
        if (report_) report_->Integer(label, value, suffix);
    }
    void Message(const std::string& text) {
        if (messages_) messages_->ShowRunMessage(text);
    }

  private:
    ReportWriter* report_;
    RunMessages* messages_;
    char separator_;
};

}  // namespace vertan
