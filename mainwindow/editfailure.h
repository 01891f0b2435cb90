#pragma once

#include <optional>
#include <string>

#include "base/platform.h"

namespace orvanel {

// The path as the Edit buttons hand it to the editor: absolute, so that no file name (one
// beginning with "-" or "+") can read as an option; an empty path stays empty.
[[nodiscard]] std::string EditorPath(const std::string& path);

// What an Edit button tells the user when the editor it started did not open the file: the
// file's full path, so that they can open it themselves, and the reason. None when it did.
[[nodiscard]] std::optional<std::string>
EditFailureMessage(const std::string& program, const std::string& path, const ProgramEnd& end);

} // namespace orvanel
