#pragma once

#include <string>
#include <string_view>

#include "scene/otherdeclarations.h"
#include "table/colortable.h"

namespace orvanel {

// A number as the scene reads it: fixed notation, six decimals and a point whatever the locale;
// "0" for one too large to write so.
[[nodiscard]] std::string SceneNumberText(double value);
// Table entry i as a colour of the scene language, "rgb <r, g, b>", from its own components:
// each the nearest of the 256 index values, clamped to 0..255, and 0 where it is no number; an
// entry with filter or transmit as "rgbft <r, g, b, f, t>", those two as they are. No text of the
// entry reaches the scene but digits.
[[nodiscard]] std::string SceneColorText(const ColorTable& table, int i);
// True when an entry can go into the scene by its name: an identifier of the scene language that
// the renderer reads, neither one of the names the sample include or the header declare
// themselves (kSampleIncludeNames, kCheckerName) nor one the colour file declares as something
// other than a colour (a macro, say).
[[nodiscard]] bool NamedInScene(std::string_view name, const OtherDeclarations& declarations);

} // namespace orvanel
