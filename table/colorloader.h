#pragma once

#include <string>
#include <string_view>

#include "colortable.h"

namespace orvanel {

enum class LoadResult { Completed, Abandoned };

// Built-in entries, then one entry per declaration line. An abandoned load (file unreadable, a
// declaration line without ";", more than 1700 declaration lines) leaves the table untouched.
[[nodiscard]] LoadResult LoadColorTable(ColorTable& table, const std::string& path);
[[nodiscard]] LoadResult LoadColorTableFromText(ColorTable& table, std::string_view text);

} // namespace orvanel
