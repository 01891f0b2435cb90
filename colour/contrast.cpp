/*
 * Measures the contrast of two colours from their relative luminance, and uses that to keep an
 * offered text colour or replace it with black or white.
 */
#include "contrast.h"

#include <algorithm>

#include "srgb.h"

namespace orvanel {

namespace {

double RelativeLuminance(SwatchRgb colour) {
    auto linear = [](std::uint8_t channel) { return SrgbToLinear(channel / 255.0); };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

} // namespace

double ContrastRatio(SwatchRgb first, SwatchRgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Larger over smaller makes the order irrelevant; black and white give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

SwatchRgb ReadableTextOn(SwatchRgb background, SwatchRgb offered) {
    if (ContrastRatio(background, offered) >= kReadableContrast)
        return offered;
    constexpr SwatchRgb kBlack{0, 0, 0};
    constexpr SwatchRgb kWhite{255, 255, 255};
    // A tie goes to black.
    return ContrastRatio(background, kBlack) >= ContrastRatio(background, kWhite) ? kBlack : kWhite;
}

} // namespace orvanel
