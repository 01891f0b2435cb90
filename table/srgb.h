#pragma once

#include <optional>

namespace orvanel {

// An sRGB-encoded component as the linear value the renderer takes it for (its "srgb" colours):
// the sRGB transfer curve, linear below 0.04045, and extended beyond 0..1 as the renderer does.
// No value where the program is built without Little CMS.
[[nodiscard]] std::optional<double> SrgbToLinear(double encoded);

} // namespace orvanel
