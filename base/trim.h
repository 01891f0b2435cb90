#pragma once

#include <string_view>

namespace orvanel {

// The text without the characters of blanks at its start and end. Each format names its own set:
// the colour file's names and words trim the space only, the settings file spaces and tabs, a
// GIMP palette every blank but a line end.
[[nodiscard]] std::string_view Trim(std::string_view text, std::string_view blanks);

// Names and words trim the space character only: a tab is an ordinary character.
[[nodiscard]] inline std::string_view TrimSpaces(std::string_view text) { return Trim(text, " "); }

} // namespace orvanel
