/*
 * Converts component texts, where 1 is full strength, to index values on the 0..255 scale and
 * back.
 */
#include "conversions.h"

#include <cmath>

#include "numbertext.h"

namespace orvanel {

// Halves go up for negatives too: 127.5 gives 128 and -0.5 gives 0, where std::round would give
// -1.
double RoundHalfUp(double x) {
    double w = std::floor(x);
    return x - w < 0.5 ? w : w + 1;
}

std::optional<IndexValue> PercentToIndex(std::string_view component) {
    std::optional<double> value = ParseNumber(component);
    if (!value)
        return std::nullopt;
    // "0.5" gives 127.5, then 128. The negated test below also turns away NaN.
    double rounded = RoundHalfUp(255 * *value);
    // Outside this range the whole number has no exact 64-bit form.
    if (!(std::fabs(rounded) < 9.0e18))
        return std::nullopt;
    return static_cast<IndexValue>(rounded);
}

std::optional<std::string> IndexText(std::string_view component) {
    std::optional<IndexValue> value = PercentToIndex(component);
    if (!value)
        return std::nullopt;
    return std::to_string(*value);
}

std::optional<double> IndexToPercent(std::string_view index) {
    std::optional<double> value = ParseNumber(index);
    if (!value)
        return std::nullopt;
    return *value / 255;
}

} // namespace orvanel
