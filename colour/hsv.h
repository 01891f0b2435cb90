#pragma once

#include <array>

namespace orvanel {

// A colour by hue (degrees, 0 up to 360), saturation and value (0..1 each).
struct Hsv {
    double hue = 0;
    double saturation = 0;
    double value = 0;
};

// The maths of the stock colour file's CRGB2HSV macro: value is the largest component,
// saturation the span over it, hue 0 where there is no span; a hue the macro gives below 0 is
// given as the same hue from 0 up to 360.
[[nodiscard]] Hsv HsvOf(const std::array<double, 3>& rgb);

// The maths of the stock colour file's CHSV2RGB macro, so that a scene's CHSV2RGB(<h, s, v>) is
// this colour: the hue taken modulo 360, the fully saturated colour at that hue mixed with white
// by saturation and scaled by value.
[[nodiscard]] std::array<double, 3> RgbOf(const Hsv& hsv);

} // namespace orvanel
