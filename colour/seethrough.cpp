#include "seethrough.h"

#include <array>

#include "table/numbertext.h"

namespace orvanel {

namespace {

double ValueOf(const std::string& component) { return ParseNumber(component).value_or(0); }

SwatchRgb OverSquare(const ColorTable& table, int index, double behind, PaletteLook look) {
    const double filter = table.ColorFilter[index];
    const double transmit = table.ColorTransmit[index];
    std::array<std::uint8_t, 3> shown{};
    const std::string* components[] = {&table.ColorRed[index], &table.ColorGreen[index],
                                       &table.ColorBlue[index]};
    for (std::size_t c = 0; c < shown.size(); ++c) {
        const double colour = ValueOf(*components[c]);
        const double seen =
            (1 - filter - transmit) * colour + (filter * colour + transmit) * behind;
        shown[c] = static_cast<std::uint8_t>(ShownLinearChannel(seen, look));
    }
    return {shown[0], shown[1], shown[2]};
}

SwatchRgb Opaque(const ColorTable& table, int index, PaletteLook look) {
    return {static_cast<std::uint8_t>(ShownChannel(table.ColorRed[index], look)),
            static_cast<std::uint8_t>(ShownChannel(table.ColorGreen[index], look)),
            static_cast<std::uint8_t>(ShownChannel(table.ColorBlue[index], look))};
}

} // namespace

CheckerSwatch ShownOverChecker(const ColorTable& table, int index, PaletteLook look) {
    if (!IsSeeThrough(table, index)) {
        const SwatchRgb swatch = Opaque(table, index, look);
        return {swatch, swatch};
    }
    return {OverSquare(table, index, kCheckerLight, look),
            OverSquare(table, index, kCheckerDark, look)};
}

} // namespace orvanel
