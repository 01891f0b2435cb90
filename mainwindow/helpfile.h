#pragma once

#include <optional>
#include <string>

namespace orvanel {

// The README holds the help, under this heading.
inline constexpr const char* kHelpSection = "Using Orvanel";

// The README beside the program: installed for all users under share/doc/orvanel, beside the
// executable in a one-folder install, or in the source tree above a build folder; no value
// when none of them is there.
[[nodiscard]] std::optional<std::string> FindHelpFile(const std::string& executableFolder);

// Where the help is, for when it cannot be opened: the README's path, or where an install puts
// it when none was found.
[[nodiscard]] std::string HelpWhereText(const std::optional<std::string>& helpFile);

} // namespace orvanel
