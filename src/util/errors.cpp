/*
 * Quotes the rejected text in the message before moving it into text_.
 */
#include "util/errors.h"

namespace vertan {

ConversionError::ConversionError(std::string text)
    : std::runtime_error("«" + text + "» не является правильным числом"), text_(std::move(text)) {}

}  // namespace vertan
