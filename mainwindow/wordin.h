#pragma once

#include <string_view>

namespace orvanel {

// True when word's first occurrence in text has the text's start or a space before it and the
// text's end, a space or a point after it.
[[nodiscard]] bool IsWordIn(std::string_view text, std::string_view word);

} // namespace orvanel
