#pragma once

#include <optional>
#include <string>

namespace orvanel {

// The whole file as bytes; no value when it cannot be opened or read (missing, a folder, no
// access).
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path);

} // namespace orvanel
