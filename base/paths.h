#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// Creates a missing file empty, then gives its absolute, normalised path; no value when the
// file cannot be created or does not exist afterwards.
[[nodiscard]] std::optional<std::string> ShortPathOf(const std::string& path);

// The text up to its first NUL character.
[[nodiscard]] std::string CutAtNul(std::string_view text);

// path joined to the program folder with the platform's separator.
[[nodiscard]] std::string InFolder(const std::string& folder, const std::string& name);

} // namespace orvanel
