#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "systemfile.h"

namespace orvanel {

// The last line end of an open file of size bytes, read back from its end: "\r\n", "\n" or "\r";
// empty when it holds none or cannot be read.
[[nodiscard]] std::string LastLineEndIn(SystemFile& file, std::uint64_t size);

// The line end of a line appended to a file whose last line end is fileLineEnd: that one where
// the platform follows the file, CR LF on Windows and for a file without one.
[[nodiscard]] std::string AppendedLineEnd(std::string_view fileLineEnd);

} // namespace orvanel
