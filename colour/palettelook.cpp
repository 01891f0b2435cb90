/*
 * Works out the 0..255 channel a swatch paints, from a component's text, its number or its index
 * value, in either look. The 3.7 look sends the linear value through the sRGB curve in
 * Scene37Channel, while the plain look scales or clamps it directly. IndexForShownChannel goes the
 * other way by searching through ShownIndexChannel, so the two agree by construction.
 */
#include "palettelook.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "srgb.h"
#include "table/conversions.h"
#include "table/numbertext.h"

namespace orvanel {

namespace {

// LinearToSrgb clamps to 0..1, so the result is within 0..255 for any input.
int Scene37Channel(double linear) {
    return static_cast<int>(RoundHalfUp(255 * LinearToSrgb(linear)));
}

} // namespace

int ShownChannel(std::string_view component, PaletteLook look) {
    if (look == PaletteLook::Scene37) {
        std::optional<double> value = ParseNumber(component);
        return value ? Scene37Channel(*value) : 0;
    }
    std::optional<IndexValue> index = PercentToIndex(component);
    return index ? static_cast<int>(std::clamp<IndexValue>(*index, 0, 255)) : 0;
}

int ShownLinearChannel(double value, PaletteLook look) {
    if (look == PaletteLook::Scene37)
        return Scene37Channel(value);
    // Clamped before the cast, since a double too large for int must not be converted.
    return static_cast<int>(std::clamp<double>(RoundHalfUp(255 * value), 0, 255));
}

bool ShownChannelIsClamped(std::string_view component) {
    std::optional<IndexValue> index = PercentToIndex(component);
    return !index || *index < 0 || *index > 255;
}

int ShownValueChannel(double value, PaletteLook look) {
    const double shown =
        look == PaletteLook::Scene37 ? Scene37Channel(value) : RoundHalfUp(255 * value);
    return static_cast<int>(std::clamp(shown, 0.0, 255.0));
}

int ShownIndexChannel(int index, PaletteLook look) {
    int clamped = std::clamp(index, 0, 255);
    return look == PaletteLook::Scene37 ? Scene37Channel(clamped / 255.0) : clamped;
}

// Tries every index, because the 3.7 look skips channels at the dark end: index 0 shows as 0 and
// index 1 already as 13, so a shown 10 gives index 1 (3 away, against 10).
int IndexForShownChannel(int shown, PaletteLook look) {
    auto distance = [shown, look](int index) {
        return std::abs(ShownIndexChannel(index, look) - shown);
    };
    // Of the values that show alike, the one nearest the channel itself: white stays 255.
    auto nearer = [&](int index, int than) {
        return distance(index) < distance(than) ||
               (distance(index) == distance(than) &&
                std::abs(index - shown) < std::abs(than - shown));
    };
    int nearest = 0;
    for (int index = 1; index <= 255; ++index) {
        if (nearer(index, nearest))
            nearest = index;
    }
    return nearest;
}

} // namespace orvanel
