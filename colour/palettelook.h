#pragma once

#include <string_view>

namespace orvanel {

// How swatches show a colour. Plain: each channel is the component's index value, as the
// palettes have always been rendered. Scene37: as a POV-Ray 3.7 scene with assumed_gamma 1.0
// shows the component as an rgb value, its output sRGB-encoded.
enum class PaletteLook { Plain, Scene37 };

// The settings value that asks for the 3.7 look; any other value gives the plain one.
inline constexpr std::string_view kScene37LookValue = "3.7";

// The look as the record of a render names it: its settings value, empty for the plain look.
[[nodiscard]] constexpr std::string_view LookName(PaletteLook look) {
    return look == PaletteLook::Scene37 ? kScene37LookValue : std::string_view();
}

// The 0..255 channel a swatch shows for a component in percent form. A component that is no
// number shows as 0; one outside 0..1 at the nearest end.
[[nodiscard]] int ShownChannel(std::string_view component, PaletteLook look);
// The channel a swatch shows for a linear value, as a scene computes one.
[[nodiscard]] int ShownLinearChannel(double value, PaletteLook look);
// True when the plain look's channel is not the component's own index value: the component is no
// number, or its index value lies outside 0..255 and was brought to the nearest end.
[[nodiscard]] bool ShownChannelIsClamped(std::string_view component);
// The same for a component's number, as a colour map blends one.
[[nodiscard]] int ShownValueChannel(double value, PaletteLook look);
// The same for an index value, as the add dialog composes one.
[[nodiscard]] int ShownIndexChannel(int index, PaletteLook look);
// The index value whose swatch shows the channel nearest to shown, as a colour picked from the
// screen is to look again: shown itself in the plain look.
[[nodiscard]] int IndexForShownChannel(int shown, PaletteLook look);

} // namespace orvanel
