#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "colour/palettelook.h"
#include "table/colortable.h"

namespace orvanel {

// One text that the colour menu copies, and how its item reads: a short label (the text's
// first line is shown beside it), and a note for its tooltip.
struct CopyItem {
    std::string label;
    std::string text;
    std::string note;
};

// The first items are Copy's own forms, the rest the menu's.
inline constexpr std::size_t kCopyButtonForms = 6;

// Every form the colour menu offers for table entry `entry`, in menu order: the six texts of
// Copy for its name, made as Copy makes them; then, from the entry's own components as the
// table holds them, "rgb <r, g, b>", "srgb <r, g, b>", its srgb declaration, and "#RRGGBB" (index
// values at the nearest end of 0..255, and a note when one was moved), and where the stock
// colour file's macro can give the colour, "CHSV2RGB(<h, s, v>)". A colour with filter or
// transmit is copied as "rgbft <r, g, b, f, t>" and "srgbft <...>", and the forms that leave
// both out say so in their notes. The look decides which of rgb and srgb is noted as what the
// swatch shows in a POV-Ray 3.7 scene.
[[nodiscard]] std::vector<CopyItem> CopyItems(const ColorTable& table, int entry, PaletteLook look);

// "in a POV-Ray 3.7 scene: R, G, B": the pixel such a scene renders for the entry's rgb value;
// for a colour with filter or transmit "in a POV-Ray 3.7 scene, over the checker: R, G, B and
// R, G, B", over its light and its dark square.
[[nodiscard]] std::string Scene37Line(const ColorTable& table, int entry);

} // namespace orvanel
