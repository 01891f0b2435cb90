#pragma once

#include <string>

#include "scene/colorforms.h"

namespace orvanel {

inline constexpr const char* kStalePalettesHint =
    "The palettes show an earlier colour table: press Update to render them again.";

// What the quiet line under the frames says: that the palettes shown were rendered from another
// table, which Update mends, before the colours the load left unread; empty when neither holds.
[[nodiscard]] std::string TableHintText(bool stalePalettes, const UnreadColors& unread);

} // namespace orvanel
