#pragma once

#include <optional>

#include "colour/colorlikeness.h"
#include "newcolor.h"

namespace orvanel {

// The entry the add dialog names beside a composed colour.
struct NearestEntry {
    int index = 0;
    double deltaE = 0;
    // The entry has the composed index values themselves: the one OK would ask about.
    bool same = false;
};

// The first entry of the same index values, else the nearest by likeness; no value for a table
// of fewer than two entries.
[[nodiscard]] std::optional<NearestEntry>
NearestToComposed(const ColorTable& table, ColorLikeness& likeness, IndexTriple composed);

} // namespace orvanel
