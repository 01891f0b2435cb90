#pragma once

#include <optional>
#include <string_view>

#include "colortable.h"

namespace orvanel {

// The lowest index whose name occurs in text with the text's edge, a space or a point on each
// side of its first occurrence.
[[nodiscard]] std::optional<int> FindColor(const ColorTable& table, std::string_view text);

// True when word's first occurrence in text has the text's start or a space before it and the
// text's end, a space or a point after it. The name list's sync after a cell press selects by
// this rule, stricter before the word than FindColor's. They part only where a name follows a
// point inside another name, which no identifier holds (only a commented-out declaration line
// gives such names), so the sync keeps the rule it always had.
[[nodiscard]] bool IsWordIn(std::string_view text, std::string_view word);

} // namespace orvanel
