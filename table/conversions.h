#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

using IndexValue = std::int64_t;

// Largest whole number not above x, plus one when the rest is a half or more.
[[nodiscard]] double RoundHalfUp(double x);

// 255 x the component, halves up, unclamped; no value for empty or non-numeric text.
[[nodiscard]] std::optional<IndexValue> PercentToIndex(std::string_view component);

// PercentToIndex written as decimal digits; no value where it gives none.
[[nodiscard]] std::optional<std::string> IndexText(std::string_view component);

// The index value / 255; no value for empty or non-numeric text.
[[nodiscard]] std::optional<double> IndexToPercent(std::string_view index);

} // namespace orvanel
