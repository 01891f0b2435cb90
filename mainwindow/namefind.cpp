/*
 * Searches the folded names in a circle, trying each row at most once from a start and direction
 * that the step decides.
 */
#include "namefind.h"

namespace orvanel {

std::optional<int> FindNameRow(std::span<const std::string> foldedNames,
                               std::string_view foldedText, FindStep step, int from) {
    const int count = static_cast<int>(foldedNames.size());
    if (foldedText.empty() || count == 0)
        return std::nullopt;
    const bool outside = from < 0 || from >= count;
    int start = 0;
    int direction = 1;
    if (step == FindStep::Next) {
        start = outside ? 0 : from + 1;
    } else if (step == FindStep::Previous) {
        start = outside ? count - 1 : from - 1 + count;
        direction = -1;
    }
    for (int k = 0; k < count; ++k) {
        // With 5 rows, Next from row 4 starts at 5, which wraps to row 0; the fifth pass comes
        // back to row 4.
        const int row = (start + direction * k + count) % count;
        if (foldedNames[row].find(foldedText) != std::string::npos)
            return row;
    }
    return std::nullopt;
}

} // namespace orvanel
