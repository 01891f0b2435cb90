#pragma once

#include <string>
#include <string_view>

#include "table/colortable.h"

namespace orvanel {

// Beside the palette bitmaps: what they were rendered from.
inline constexpr const char* kPaletteStampName = "OrvanelPalettes.stamp";

// A digest of the table's names and components in order, and of the look the palettes are drawn
// in (empty for the plain swatches): any change to either gives another digest. Written and read
// by the same program, it needs no stability beyond that.
[[nodiscard]] std::string PaletteDigest(const ColorTable& table, std::string_view look);

// Replaces the program folder's stamp; false when it cannot be written.
[[nodiscard]] bool WritePaletteStamp(const std::string& programFolder, const std::string& digest);
// The bitmaps are no longer known to show any table.
void RemovePaletteStamp(const std::string& programFolder);
// True when the stamp says the bitmaps were rendered from this table in this look; false for
// another table, or no stamp.
[[nodiscard]] bool PalettesShowTable(const std::string& programFolder, const ColorTable& table,
                                     std::string_view look);

} // namespace orvanel
