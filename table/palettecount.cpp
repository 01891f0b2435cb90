/*
 * Rounds the quotient up: 144 entries give 1 palette, 145 give 2.
 */
#include "palettecount.h"

#include <cmath>

#include "colortable.h"

namespace orvanel {

int ComputePaletteCount(int colorCount) {
    float q = static_cast<float>(colorCount) / kPaletteSize;
    float whole = std::floor(q);
    return static_cast<int>(q == whole ? whole : whole + 1);
}

} // namespace orvanel
