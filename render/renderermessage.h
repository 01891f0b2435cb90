#pragma once

#include <string>

namespace orvanel {

// A message of the renderer's with the colour file named by its own path, which the user knows,
// where the renderer names the program folder's link to it.
[[nodiscard]] std::string NamingColorFile(std::string message, const std::string& colorIncPath);

} // namespace orvanel
