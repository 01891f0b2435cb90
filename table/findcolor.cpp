/*
 * Looks for colour names inside a text, accepting a name only where it stands apart from its
 * neighbours.
 */
#include "findcolor.h"

namespace orvanel {

namespace {

bool IsNameEdge(std::string_view text, std::size_t pos) {
    return pos >= text.size() || text[pos] == ' ' || text[pos] == '.';
}

} // namespace

std::optional<int> FindColor(const ColorTable& table, std::string_view text) {
    // Nothing occurs in an empty text, not even an empty name.
    if (text.empty())
        return std::nullopt;
    // Only a name's first occurrence is tested: in "DarkRed Red" the name "Red" is found at 3 or
    // later, after a letter, so this entry is passed over although the second one stands alone.
    for (int i = 1; i <= table.ColorCount; ++i) {
        std::string_view name = table.ColorName[i];
        std::size_t p = text.find(name);
        if (p == std::string_view::npos)
            continue;
        bool before = p == 0 || IsNameEdge(text, p - 1);
        if (before && IsNameEdge(text, p + name.size()))
            return i;
    }
    return std::nullopt;
}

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
