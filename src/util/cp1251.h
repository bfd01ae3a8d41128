// The 8-bit code page of project and report files (Windows-1251) to and from UTF-8, the
// encoding of every string inside the program.
#pragma once

#include <string>
#include <string_view>

namespace vertan {

// Characters that Windows-1251 has no code for, and bytes that are not valid UTF-8, become '?'.
std::string Utf8ToCp1251(std::string_view utf8);

// Every byte has a character, except 0x98, which the code page leaves unassigned: it becomes
// U+FFFD (the replacement character), so the text stays valid UTF-8 and the loss is visible.
std::string Cp1251ToUtf8(std::string_view cp1251);

}  // namespace vertan
