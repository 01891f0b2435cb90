#pragma once

namespace orvanel {

// The sRGB transfer curve as POV-Ray 3.7 applies it.

// An sRGB-encoded component as the linear value the renderer takes it for (its "srgb" colours):
// linear below 0.04045, and extended beyond 0..1 as the renderer does.
[[nodiscard]] double SrgbToLinear(double encoded);

// A linear component as a 3.7 scene's output encodes it by default: linear below 0.0031308;
// 0..1, what lies outside clamped to its end.
[[nodiscard]] double LinearToSrgb(double linear);

} // namespace orvanel
