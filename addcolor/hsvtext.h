#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// The hue, saturation and value boxes' texts: degrees from 0 up to 360, and percent.
struct HsvTexts {
    std::string hue;
    std::string saturation;
    std::string value;
};

// The texts for the colour of three index values (0..255), each to two decimals with trailing
// zeros dropped: enough that the boxes give those index values back.
[[nodiscard]] HsvTexts HsvTextsOf(const std::array<double, 3>& index);

// The index values the three boxes stand for, each the nearest whole number, halves up; no value
// when a box holds no number (digits with an optional fraction, as a component box takes) or
// saturation or value is above 100. A hue of 360 or more goes round again.
[[nodiscard]] std::optional<std::array<int, 3>>
IndexValuesOfHsv(std::string_view hue, std::string_view saturation, std::string_view value);

} // namespace orvanel
