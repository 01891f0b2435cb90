#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvanel {

enum class FindStep { First, Next, Previous };

// The row of the name list whose name holds the text: the first row in list order, or the next
// one after the row from (Next) or before it (Previous), round past the end; the row from itself
// comes last. Names and text come case-folded alike, so the search is blind to case. No value for
// an empty text or where no name holds it.
[[nodiscard]] std::optional<int> FindNameRow(std::span<const std::string> foldedNames,
                                             std::string_view foldedText, FindStep step,
                                             int from = -1);

} // namespace orvanel
