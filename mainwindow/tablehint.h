#pragma once

#include <string>

#include "render/palettestamp.h"

namespace orvanel {

inline constexpr const char* kStalePalettesHint =
    "The palettes show an earlier colour table: press Update to render them again.";

// What the quiet line under the frames says: that the palettes' record at recordPath cannot be
// read, or that the palettes shown were rendered from another table, which Update mends, before
// the colours the load left unread; empty when none holds.
[[nodiscard]] std::string TableHintText(bool stalePalettes, int unreadColors,
                                        const std::string& recordPath = {},
                                        RecordProblem recordProblem = RecordProblem::None);

} // namespace orvanel
