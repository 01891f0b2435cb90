#pragma once

#include "swatchcolor.h"

namespace orvanel {

// The least contrast at which text of ordinary size reads on its background (WCAG 2).
inline constexpr double kReadableContrast = 4.5;

// The contrast of two colours as WCAG 2 measures it: 1 for the same colour to 21 for black on
// white, the same in either order.
[[nodiscard]] double ContrastRatio(SwatchRgb first, SwatchRgb second);

// The text colour for a fixed background: the one the palette offers where it reads there,
// else black or white, whichever reads better.
[[nodiscard]] SwatchRgb ReadableTextOn(SwatchRgb background, SwatchRgb offered);

} // namespace orvanel
