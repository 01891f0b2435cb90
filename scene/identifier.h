#pragma once

#include <string_view>

namespace orvanel {

// True when the text can be declared in a scene: an ASCII letter or underscore, then ASCII
// letters, digits or underscores, and not one of the words the renderer refuses as a name
// (scene/reservedwords.h, written by scripts/reserved-words.sh).
[[nodiscard]] bool IsSceneIdentifier(std::string_view text);
// True for one of those words.
[[nodiscard]] bool IsReservedWord(std::string_view text);
// True for a character an identifier may hold: an ASCII letter, digit or underscore.
[[nodiscard]] bool IsIdentifierCharacter(char c);

} // namespace orvanel
