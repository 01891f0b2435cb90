/*
 * Turns a colour component, given as text or as an index, into the channel value shown in a
 * palette look. The Scene37 look takes the value as linear and passes it through LinearToSrgb;
 * otherwise it is scaled, rounded and clamped.
 */
#include "palettelook.h"

#include <algorithm>
#include <optional>

#include "conversions.h"
#include "numbertext.h"
#include "srgb.h"

namespace orvanel {

namespace {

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

int ShownIndexChannel(int index, PaletteLook look) {
    int clamped = std::clamp(index, 0, 255);
    // An index of 300 is clamped to 255 and enters the conversion as 1.0.
    return look == PaletteLook::Scene37 ? Scene37Channel(clamped / 255.0) : clamped;
}

} // namespace orvanel
