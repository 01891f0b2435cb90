#pragma once

#include <string>

namespace orvanel {

// The path as the Edit buttons hand it to the editor: absolute, so that no file name (one
// beginning with "-" or "+") can read as an option; an empty path stays empty.
[[nodiscard]] std::string EditorPath(const std::string& path);

} // namespace orvanel
