#include "identifier.h"

#include <algorithm>

#include "reservedwords.h"

namespace orvanel {

namespace {

static_assert(std::is_sorted(std::begin(kReservedWords), std::end(kReservedWords)),
              "the reserved words are searched by halves");

} // namespace

bool IsReservedWord(std::string_view text) {
    // Most names (those that begin with a capital) sort before the first word: one comparison.
    if (text < kReservedWords[0] || text > std::end(kReservedWords)[-1])
        return false;
    return std::binary_search(std::begin(kReservedWords), std::end(kReservedWords), text);
}

bool IsSceneIdentifier(std::string_view text) {
    if (text.empty() || !IsIdentifierStart(text.front()))
        return false;
    return std::all_of(text.begin(), text.end(), IsIdentifierCharacter) && !IsReservedWord(text);
}

} // namespace orvanel
