#pragma once

namespace orvanel {

// An sRGB-encoded component as the linear value the renderer takes it for (its "srgb" colours):
// the sRGB transfer curve, linear below 0.04045, and extended beyond 0..1 as the renderer does.
[[nodiscard]] double SrgbToLinear(double encoded);

} // namespace orvanel
