#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "labcolor.h"
#include "table/colortable.h"

namespace orvanel {

// A table entry and its CIEDE2000 distance from the colour it was measured against.
struct Likeness {
    int index = 0;
    double deltaE = 0;
};

// How alike colours are to the table's entries, each taken as sRGB by the index values its
// swatch paints. The entries' Lab values are kept between calls, and an entry is converted again
// only once its components change.
class ColorLikeness {
public:
    // The named opaque entry nearest to the opaque colour, the first in table order among
    // equals; no value for a table of fewer than two entries.
    [[nodiscard]] std::optional<Likeness> Nearest(const ColorTable& table, SwatchRgb colour);
    // Up to count named entries nearest to the entry, nearest first, the first in table order
    // among equals, each opaque as the entry is or with filter or transmit as it has. Each name
    // comes once, and the entry's own name not at all: a name selects its first entry, so a second
    // one would lead to the same place.
    [[nodiscard]] std::vector<Likeness> NearestOthers(const ColorTable& table, int entry,
                                                      std::size_t count);

private:
    void Refresh(const ColorTable& table);
    // To the named entries that have filter or transmit, or to those that have neither.
    [[nodiscard]] std::vector<Likeness> Distances(const ColorTable& table, const Lab& from,
                                                  bool seeThrough) const;

    // Made at the first look, so that a window that never asks pays nothing at its start.
    [[nodiscard]] const SrgbToLab& ToLab();

    std::unique_ptr<SrgbToLab> toLab_;
    // Per entry, the components its Lab value was made from.
    std::vector<std::array<std::string, 3>> components_;
    std::vector<Lab> labs_;
};

// A distance as the windows show it, with one decimal and a point: "1.8".
[[nodiscard]] std::string DeltaEText(double deltaE);

} // namespace orvanel
