#pragma once

#include <string>

namespace orvanel {

// The palettes a table of colorCount entries fills: colorCount / 144 rounded up.
[[nodiscard]] int ComputePaletteCount(int colorCount);

// The output name the renderer is given; it adds the frame number and ".bmp" itself.
inline constexpr const char* kPaletteBitmapStem = "Colors0";

// The frames of the render that makes the palettes' bitmaps.
struct PaletteFrames {
    // The render settings' final frame: one per palette, and never fewer than two, since the
    // renderer numbers its output files only for an animation, with as many digits as the final
    // frame has. It fixes every bitmap's name.
    int finalFrame = 2;
    // The frames 1..rendered that are rendered: one per palette, and frame 1 even for an empty
    // table.
    int rendered = 1;
    bool operator==(const PaletteFrames&) const = default;
};
[[nodiscard]] PaletteFrames PaletteFramesFor(int paletteCount);

// The bitmap of a palette, loaded under the name the renderer gives its frame: the stem and the
// palette number with as many digits as the final frame has, then ".bmp".
[[nodiscard]] std::string PaletteBitmapName(int palette, int paletteCount);

} // namespace orvanel
