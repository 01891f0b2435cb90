/*
 * Computes the two colours a table entry shows over the light and the dark squares of the checker.
 * ShownOverChecker sends opaque entries through the look's ordinary swatch channels and blends the
 * others with each grey in OverSquare. The blend is done on linear values, and the look is applied
 * only to its result.
 */
#include "seethrough.h"

#include "table/numbertext.h"

namespace orvanel {

namespace {

double ValueOf(const std::string& component) { return ParseNumber(component).value_or(0); }

SwatchRgb OverSquare(const ColorTable& table, int index, double behind, PaletteLook look) {
    const double filter = table.ColorFilter[index];
    const double transmit = table.ColorTransmit[index];
    auto seen = [&](const std::string& component) {
        const double colour = ValueOf(component);
        // With colour 0.5, filter 0.2 and transmit 0.3 over 0.8, this is 0.5 * 0.5 + (0.1 + 0.3) *
        // 0.8 = 0.57.
        const double value =
            (1 - filter - transmit) * colour + (filter * colour + transmit) * behind;
        return static_cast<std::uint8_t>(ShownLinearChannel(value, look));
    };
    return {seen(table.ColorRed[index]), seen(table.ColorGreen[index]),
            seen(table.ColorBlue[index])};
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
