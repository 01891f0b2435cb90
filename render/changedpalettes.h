#pragma once

#include <string>
#include <vector>

#include "palettestamp.h"

namespace orvanel {

// The palettes a render makes, 1..paletteCount in order: each whose record differs from what it
// would be rendered from now (wanted, palette 1 first) or whose bitmap is missing or incomplete;
// every one of them when none is, since the user asked for a render.
[[nodiscard]] std::vector<int> PalettesToRender(const std::string& programFolder,
                                                const PaletteRecord& record,
                                                const std::vector<PaletteSource>& wanted);

} // namespace orvanel
