#pragma once

#include <string_view>
#include <vector>

namespace orvanel {

// Lines ended by CR LF, a CR alone or a LF alone; the last line needs no end.
[[nodiscard]] std::vector<std::string_view> SplitLines(std::string_view text);

} // namespace orvanel
