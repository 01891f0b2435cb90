#pragma once

#include <optional>
#include <string>

namespace orvanel {

// The absolute path of an existing file in the system's short form: every part by its 8.3 name on
// Windows, so the path holds no spaces; elsewhere, where no short names exist, the absolute,
// normalised path. No value when the file does not exist or the system gives no such path.
[[nodiscard]] std::optional<std::string> ShortAbsolutePath(const std::string& path);

} // namespace orvanel
