#pragma once

#include <string_view>

namespace orvanel {

// True when the text can be declared in a scene: an ASCII letter or underscore, then ASCII
// letters, digits or underscores, and not one of the renderer's reserved words.
[[nodiscard]] bool IsSceneIdentifier(std::string_view text);

} // namespace orvanel
