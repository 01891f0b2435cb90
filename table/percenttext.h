#pragma once

#include <optional>
#include <string>

namespace orvanel {

// The form "0.0#####": rounded to six decimals, at least one integer digit and one decimal.
// A single-precision value is written from its seven significant digits, a double from fifteen.
[[nodiscard]] std::string PercentText(float value);
[[nodiscard]] std::optional<std::string> PercentText(double value);
// The same with every digit a single-precision value needs, and no more: the shortest decimals
// that give it back, at least one after the point.
[[nodiscard]] std::string ExactPercentText(float value);

} // namespace orvanel
