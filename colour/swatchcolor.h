#pragma once

#include <cstdint>

#include "table/colortable.h"

namespace orvanel {

// A colour as a swatch of the plain look paints it: three index values in 0..255.
struct SwatchRgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const SwatchRgb&, const SwatchRgb&) = default;
};

// An entry's index values, each brought to the nearest of 0..255; a component that is no number
// paints as 0.
[[nodiscard]] SwatchRgb SwatchColor(const ColorTable& table, int index);

} // namespace orvanel
