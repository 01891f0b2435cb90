#pragma once

#include <string>
#include <string_view>

#include "colortable.h"

namespace orvanel {

enum class LoadResult { Completed, Abandoned };

// Built-in entries, then one entry per declaration line, the file read line by line. An abandoned
// load (the file unreadable or not a regular file, a declaration line without ";", more than 1700
// declaration lines) stops reading at once and leaves the table untouched.
[[nodiscard]] LoadResult LoadColorTable(ColorTable& table, const std::string& path);
[[nodiscard]] LoadResult LoadColorTableFromText(ColorTable& table, std::string_view text);

} // namespace orvanel
