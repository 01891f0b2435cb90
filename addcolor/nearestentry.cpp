/*
 * Picks the entry to name beside a composed colour, where a named entry with the very same index
 * values wins over the nearest one by likeness.
 */
#include "nearestentry.h"

#include <algorithm>

namespace orvanel {

namespace {

std::uint8_t Channel(long long value) {
    return static_cast<std::uint8_t>(std::clamp<long long>(value, 0, 255));
}

} // namespace

std::optional<NearestEntry> NearestToComposed(const ColorTable& table, ColorLikeness& likeness,
                                              IndexTriple composed) {
    // Only the likeness search gets clamped values. The search for equal values below uses them
    // unclamped, so a composed 300 is measured as 255 but is not reported as the same as an entry
    // of 255.
    std::optional<Likeness> nearest = likeness.Nearest(
        table, {Channel(composed.red), Channel(composed.green), Channel(composed.blue)});
    if (!nearest)
        return std::nullopt;
    std::optional<int> same = FindSameIndexValues(table, composed);
    if (same && !table.ColorName[*same].empty())
        return NearestEntry{*same, 0.0, true};
    return NearestEntry{nearest->index, nearest->deltaE, false};
}

} // namespace orvanel
