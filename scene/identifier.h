#pragma once

#include <cstddef>
#include <string_view>

namespace orvanel {

// The longest identifier the renderer reads; a longer one stops it with "String too long".
inline constexpr std::size_t kLongestSceneIdentifier = 255;

// True when the text can be declared in a scene: an ASCII letter or underscore, then ASCII
// letters, digits or underscores, and not one of the words the renderer refuses as a name
// (scene/reservedwords.h, written by scripts/reserved-words.sh).
[[nodiscard]] bool IsSceneIdentifier(std::string_view text);
// True for one of those words.
[[nodiscard]] bool IsReservedWord(std::string_view text);
// True for a character an identifier may begin with: an ASCII letter or underscore.
[[nodiscard]] constexpr bool IsIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
// True for a character an identifier may hold: an ASCII letter, digit or underscore.
[[nodiscard]] constexpr bool IsIdentifierCharacter(char c) {
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

} // namespace orvanel
