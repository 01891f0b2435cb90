#pragma once

#include <optional>
#include <string_view>

#include "colortable.h"

namespace orvanel {

// The lowest index whose name occurs in text with the text's edge, a space or a point on each
// side of its first occurrence.
[[nodiscard]] std::optional<int> FindColor(const ColorTable& table, std::string_view text);

} // namespace orvanel
