#pragma once

#include <string>

#include "colour/palettelook.h"
#include "render/palettestamp.h"
#include "scene/colorforms.h"

namespace orvanel {

inline constexpr const char* kStalePalettesHint =
    "The palettes show an earlier colour table: press Update to render them again.";

// What the palettes shown were rendered from, against the table and look the window shows.
enum class PaletteState {
    // As shown, or no palettes to compare.
    Current,
    // From another table.
    OtherTable,
    // From this table, in the other look.
    OtherLook,
};

// The quiet line under the frames, and the detail its tooltip adds.
struct TableHint {
    std::string text;
    std::string detail;
};

// What the line says: that the palettes' record at recordPath cannot be read, or that the
// palettes were rendered from another table or in another look (`look` being the look shown
// now), which Update mends, before the colours the load left unread or read otherwise than the
// renderer does (or that the file is too long for them to be counted) and the menu item that
// reads them; empty when none of that holds.
[[nodiscard]] TableHint MakeTableHint(PaletteState palettes, PaletteLook look,
                                      const UnreadColors& unread,
                                      const std::string& recordPath = {},
                                      RecordProblem recordProblem = RecordProblem::None);

} // namespace orvanel
