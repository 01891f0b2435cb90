#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// The file's last line end: "\r\n", "\n" or "\r"; empty when it holds none or cannot be read.
[[nodiscard]] std::string LastLineEndOf(const std::string& path);

// The line end of a line appended to a file whose last line end is fileLineEnd: that one where
// the platform follows the file, CR LF on Windows and for a file without one.
[[nodiscard]] std::string AppendedLineEnd(std::string_view fileLineEnd);

} // namespace orvanel
