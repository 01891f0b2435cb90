#include "swatchcolor.h"

#include "palettelook.h"

namespace orvanel {

namespace {

// The channel of the plain look: the component's index value, clamped.
std::uint8_t Channel(std::string_view component) {
    return static_cast<std::uint8_t>(ShownChannel(component, PaletteLook::Plain));
}

} // namespace

SwatchRgb SwatchColor(const ColorTable& table, int index) {
    return {Channel(table.ColorRed[index]), Channel(table.ColorGreen[index]),
            Channel(table.ColorBlue[index])};
}

} // namespace orvanel
