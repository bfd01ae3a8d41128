// The error kinds a command can meet; the session's command methods catch and show them.
#pragma once

#include <stdexcept>
#include <string>

namespace vertan {

// A text that is not a number (or an integer where one is needed). Names the text.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string text);
    ConversionError(std::string text, const std::string& message)
        : std::runtime_error(message), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// Division by zero, 0/0, overflow or the square root of a negative number.
class ArithmeticError : public std::runtime_error {
  public:
    explicit ArithmeticError(const std::string& what) : std::runtime_error(what) {}
};

// A file that cannot be read, written or understood. The message names the file (and line).
class FileError : public std::runtime_error {
  public:
    explicit FileError(const std::string& what) : std::runtime_error(what) {}
};

// A number outside the range its value may take (a hand-set material value). Names the value.
class RangeError : public std::runtime_error {
  public:
    explicit RangeError(const std::string& what) : std::runtime_error(what) {}
};

// A scan that can never reach its target.
class ScanError : public std::runtime_error {
  public:
    explicit ScanError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace vertan
