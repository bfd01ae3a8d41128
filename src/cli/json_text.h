// JSON string literals for the tool's output (UTF-8 passes through unchanged).
#pragma once

#include <string>
#include <string_view>

namespace vertan {

std::string JsonString(std::string_view text);

}  // namespace vertan
