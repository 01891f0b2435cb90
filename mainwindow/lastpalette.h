#pragma once

#include <string_view>

namespace orvanel {

// The palette to show for the LastPalette text: its number rounded halves to even when it lies
// in 1..paletteCount, else 1.
[[nodiscard]] int ChoosePalette(std::string_view lastPalette, int paletteCount);

} // namespace orvanel
