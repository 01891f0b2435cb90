/*
 * Turns a stored number text into a palette to show, with 1 for whatever does not qualify.
 */
#include "lastpalette.h"

#include <optional>

#include "table/numbertext.h"

namespace orvanel {

int ChoosePalette(std::string_view lastPalette, int paletteCount) {
    std::optional<double> value = ParseNumber(lastPalette);
    if (!value)
        return 1;
    double palette = RoundHalfEven(*value);
    // Compared as a double, so a NaN or a number beyond int never reaches the cast.
    return palette >= 1 && palette <= paletteCount ? static_cast<int>(palette) : 1;
}

} // namespace orvanel
