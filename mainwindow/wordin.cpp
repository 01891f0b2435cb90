/*
 * Judges a word by its first occurrence alone: "red" in "redder red" gives false, though it stands
 * whole at the end.
 */
#include "wordin.h"

namespace orvanel {

bool IsWordIn(std::string_view text, std::string_view word) {
    std::size_t pos = text.find(word);
    if (pos == std::string_view::npos || text.empty())
        return false;
    bool before = pos == 0 || text[pos - 1] == ' ';
    std::size_t end = pos + word.size();
    bool after = end >= text.size() || text[end] == ' ' || text[end] == '.';
    return before && after;
}

} // namespace orvanel
