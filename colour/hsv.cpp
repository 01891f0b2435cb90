/*
 * Turns red, green and blue into hue, saturation and value and back, keeping no state. HsvOf
 * measures the hue from whichever component is largest. RgbOf rebuilds the colour from the fully
 * saturated one that SaturatedAt gives for the hue.
 */
#include "hsv.h"

#include <algorithm>
#include <cmath>

namespace orvanel {

namespace {

// The fully saturated colour at a hue, as the stock macro CH2RGB gives it: its ranges are tried
// in order, each including both ends.
std::array<double, 3> SaturatedAt(double degrees) {
    double h = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its argument, so a hue of -30 is still -30 here and becomes 330.
    if (h < 0)
        h += 360;
    double r = 0, g = 0, b = 0;
    if (h <= 120) {
        r = (120 - h) / 60;
        g = h / 60;
    } else if (h <= 240) {
        g = (240 - h) / 60;
        b = (h - 120) / 60;
    } else {
        r = (h - 240) / 60;
        b = (360 - h) / 60;
    }
    // At hue 90, r is 0.5 and g 1.5, cut here to 1.
    return {std::min(r, 1.0), std::min(g, 1.0), std::min(b, 1.0)};
}

} // namespace

Hsv HsvOf(const std::array<double, 3>& rgb) {
    const auto [r, g, b] = rgb;
    const double most = std::max({r, g, b});
    const double span = most - std::min({r, g, b});
    Hsv hsv;
    hsv.value = most;
    hsv.saturation = most != 0 ? span / most : 0;
    if (span > 0) {
        double sixths = 0;
        // A tie goes to a later branch: yellow (1, 1, 0) fails this test and gets 2 + (0 - 1) / 1
        // = 1, hue 60. Magenta (1, 0, 1) passes and gets -1, hue -60, which the correction below
        // makes 300.
        if (r == most && g != most)
            sixths = (g - b) / span;
        else if (g == most && b != most)
            sixths = 2 + (b - r) / span;
        else
            sixths = 4 + (r - g) / span;
        hsv.hue = sixths * 60;
        if (hsv.hue < 0)
            hsv.hue += 360;
    }
    return hsv;
}

std::array<double, 3> RgbOf(const Hsv& hsv) {
    const std::array<double, 3> saturated = SaturatedAt(hsv.hue);
    std::array<double, 3> rgb{};
    for (std::size_t i = 0; i < 3; ++i)
        rgb[i] = ((1 - hsv.saturation) + hsv.saturation * saturated[i]) * hsv.value;
    return rgb;
}

} // namespace orvanel
