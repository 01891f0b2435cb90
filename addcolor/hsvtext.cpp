/*
 * Converts between index values and the texts of the hue, saturation and value boxes. Both
 * directions scale to fractions of 1 for the colour functions, and the two decimals kept in the
 * texts are fine enough to lead back to the same index values: a red of 128 alone gives value
 * "50.2", and 0.502 * 255 = 128.01 rounds to 128.
 */
#include "hsvtext.h"

#include <charconv>
#include <cmath>

#include "colour/hsv.h"
#include "table/conversions.h"
#include "table/numbertext.h"

namespace orvanel {

namespace {

constexpr double kPercent = 100;
constexpr double kIndexTop = 255;

// Two decimals, with trailing zeros and a bare point dropped.
std::string TwoDecimals(double number) {
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits,
                                      std::round(number * 100) / 100, std::chars_format::fixed, 2);
    std::string text(digits, error == std::errc{} ? end : digits);
    // Fixed notation with two places has a point, so only zeros after it are dropped: "50.00"
    // becomes "50", and "100.00" keeps its whole part. A failed conversion leaves the text empty,
    // which reads "0" below.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" || text.empty() ? "0" : text;
}

} // namespace

HsvTexts HsvTextsOf(const std::array<double, 3>& index) {
    const Hsv hsv = HsvOf({index[0] / kIndexTop, index[1] / kIndexTop, index[2] / kIndexTop});
    // For example, 359.996 becomes "360" in two decimals.
    std::string hue = TwoDecimals(hsv.hue);
    // A hue just below 360 that rounds up to it is hue 0.
    if (hue == "360")
        hue = "0";
    return {hue, TwoDecimals(hsv.saturation * kPercent), TwoDecimals(hsv.value * kPercent)};
}

std::optional<std::array<int, 3>>
IndexValuesOfHsv(std::string_view hue, std::string_view saturation, std::string_view value) {
    std::optional<double> h = ParseBoxNumber(hue);
    std::optional<double> s = ParseBoxNumber(saturation);
    std::optional<double> v = ParseBoxNumber(value);
    if (!h || !s || !v || *s > kPercent || *v > kPercent)
        return std::nullopt;
    // Hue 0, saturation 100 and value 50 give a red of 0.5, so 127.5, which rounds up to 128.
    const std::array<double, 3> rgb = RgbOf({*h, *s / kPercent, *v / kPercent});
    std::array<int, 3> index{};
    for (std::size_t i = 0; i < 3; ++i)
        index[i] = static_cast<int>(RoundHalfUp(rgb[i] * kIndexTop));
    return index;
}

} // namespace orvanel
