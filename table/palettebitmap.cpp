/*
 * Works out how many palettes a table needs and which frames and bitmap names belong to them.
 */
#include "palettebitmap.h"

#include <algorithm>
#include <cmath>

#include "colortable.h"

namespace orvanel {

// 144 entries give exactly 1, 145 give 1.007 and so 2, and an empty table gives 0.
int ComputePaletteCount(int colorCount) {
    float q = static_cast<float>(colorCount) / kPaletteSize;
    float whole = std::floor(q);
    return static_cast<int>(q == whole ? whole : whole + 1);
}

PaletteFrames PaletteFramesFor(int paletteCount) {
    return PaletteFrames{std::max(2, paletteCount), std::max(1, paletteCount)};
}

std::string PaletteBitmapName(int palette, int paletteCount) {
    std::string number = std::to_string(palette);
    // With 12 palettes the final frame has two digits, so palette 3 is "Colors003.bmp".
    const std::size_t digits = std::to_string(PaletteFramesFor(paletteCount).finalFrame).size();
    if (number.size() < digits)
        number.insert(0, digits - number.size(), '0');
    return kPaletteBitmapStem + number + ".bmp";
}

} // namespace orvanel
