#pragma once

namespace orvanel {

// The palettes a table of colorCount entries fills: colorCount / 144 rounded up.
[[nodiscard]] int ComputePaletteCount(int colorCount);

} // namespace orvanel
