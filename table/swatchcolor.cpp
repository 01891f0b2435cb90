/*
 * Turns the three component texts of a table entry into a displayable colour, where a text without
 * an index value counts as 0.
 */
#include "swatchcolor.h"

#include <algorithm>
#include <string_view>

#include "conversions.h"

namespace orvanel {

namespace {

std::uint8_t Channel(std::string_view component) {
    std::optional<IndexValue> value = PercentToIndex(component);
    // Clamped before the narrowing cast: 383 would otherwise wrap to 127 instead of stopping at
    // 255.
    return value ? static_cast<std::uint8_t>(std::clamp<IndexValue>(*value, 0, 255)) : 0;
}

} // namespace

SwatchRgb SwatchColor(const ColorTable& table, int index) {
    return {Channel(table.ColorRed[index]), Channel(table.ColorGreen[index]),
            Channel(table.ColorBlue[index])};
}

} // namespace orvanel
