#pragma once

#include <optional>
#include <string_view>

namespace orvanel {

// A decimal number, optionally signed, with optional fraction and exponent; never the locale's
// notation. No value for anything else, or for a number beyond the double range.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);

// Only decimal digits with an optional fraction ("12", "12.5", ".5", "12."): what a component box
// accepts.
[[nodiscard]] std::optional<double> ParseBoxNumber(std::string_view text);

// Nearest whole number, halves to the even neighbour (12.5 gives 12, 13.5 gives 14).
[[nodiscard]] double RoundHalfEven(double value);

} // namespace orvanel
