/*
 * Picks the palettes whose bitmaps must be rendered by holding each one's recorded PaletteSource
 * against the one it would have now; the bitmap on disk is looked at only where the record agrees.
 */
#include "changedpalettes.h"

#include "base/paths.h"
#include "renderfolder.h"
#include "table/palettebitmap.h"

namespace orvanel {

namespace {

bool PaletteUpToDate(const std::string& programFolder, const PaletteRecord& record,
                     const std::string& bitmap, const PaletteSource& wanted) {
    auto found = record.find(bitmap);
    return found != record.end() && found->second == wanted &&
           BitmapFileComplete(InFolder(programFolder, bitmap));
}

} // namespace

std::vector<int> PalettesToRender(const std::string& programFolder, const PaletteRecord& record,
                                  const std::vector<PaletteSource>& wanted) {
    const int count = static_cast<int>(wanted.size());
    std::vector<int> changed;
    // Palettes count from 1 but wanted from 0, so palette 3 is held against wanted[2]; an empty
    // wanted gives an empty list, even after the second loop.
    for (int palette = 1; palette <= count; ++palette) {
        if (!PaletteUpToDate(programFolder, record, PaletteBitmapName(palette, count),
                             wanted[palette - 1]))
            changed.push_back(palette);
    }
    if (changed.empty()) {
        for (int palette = 1; palette <= count; ++palette)
            changed.push_back(palette);
    }
    return changed;
}

} // namespace orvanel
