#pragma once

#include "palettelook.h"
#include "swatchcolor.h"
#include "table/colortable.h"

namespace orvanel {

// The checker that a colour with filter or transmit is shown over, in the palettes and in the
// window alike: squares of two greys, given as the linear values a scene renders.
inline constexpr double kCheckerLight = 0.8;
inline constexpr double kCheckerDark = 0.4;
// A square's side in pixels: half a palette cell, its top-left square light.
inline constexpr int kCheckerSquare = 10;

// What an entry shows over each of the checker's squares, as a scene renders a surface that
// shines by emission alone: its own colour for the light it holds back, and behind it the square,
// through its colour by its filter and unchanged by its transmit. An opaque entry shows its
// swatch over both.
struct CheckerSwatch {
    SwatchRgb overLight;
    SwatchRgb overDark;
};
[[nodiscard]] CheckerSwatch ShownOverChecker(const ColorTable& table, int index, PaletteLook look);

} // namespace orvanel
