/*
 * Finds the table entries that look most like a colour or like another entry. Both public searches
 * first call Refresh, which brings the kept Lab values level with the table, then take from
 * Distances one distance per eligible entry, and pick from these by minimum or by sorting. Names,
 * filter and transmit are read from the table at each search, so only the three colour components
 * decide whether a kept value is stale.
 */
#include "colorlikeness.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace orvanel {

const SrgbToLab& ColorLikeness::ToLab() {
    if (!toLab_)
        toLab_ = std::make_unique<SrgbToLab>();
    return *toLab_;
}

void ColorLikeness::Refresh(const ColorTable& table) {
    // Entries count from 1, so slot 0 stays unused; a negative count is taken as an empty table.
    const std::size_t size = static_cast<std::size_t>(std::max<int>(table.ColorCount, 0)) + 1;
    const std::size_t known = std::min(components_.size(), size);
    components_.resize(size);
    labs_.resize(size);
    std::vector<int> changed;
    std::vector<SwatchRgb> colours;
    for (std::size_t i = 1; i < size; ++i) {
        std::array<std::string, 3>& held = components_[i];
        // A slot just added holds empty texts, which could equal an entry's empty components, so i
        // < known makes sure that it is converted at least once.
        if (i < known && held[0] == table.ColorRed[i] && held[1] == table.ColorGreen[i] &&
            held[2] == table.ColorBlue[i])
            continue;
        held = {table.ColorRed[i], table.ColorGreen[i], table.ColorBlue[i]};
        changed.push_back(static_cast<int>(i));
        colours.push_back(SwatchColor(table, static_cast<int>(i)));
    }
    std::vector<Lab> converted(colours.size());
    ToLab().Convert(colours, converted);
    // The colours were gathered without gaps, so changed leads each result back to its entry: with
    // entries 3 and 7 changed, converted[1] belongs to labs_[7].
    for (std::size_t k = 0; k < changed.size(); ++k)
        labs_[changed[k]] = converted[k];
}

std::vector<Likeness> ColorLikeness::Distances(const ColorTable& table, const Lab& from,
                                               bool seeThrough) const {
    std::vector<Likeness> distances;
    distances.reserve(labs_.size());
    for (int i = 1; i < static_cast<int>(labs_.size()); ++i) {
        // An entry without a name cannot be selected; glass is alike only to glass.
        if (!table.ColorName[i].empty() && IsSeeThrough(table, i) == seeThrough)
            distances.push_back({i, DeltaE2000(from, labs_[i])});
    }
    return distances;
}

std::optional<Likeness> ColorLikeness::Nearest(const ColorTable& table, SwatchRgb colour) {
    if (table.ColorCount < 2)
        return std::nullopt;
    Refresh(table);
    std::vector<Likeness> distances = Distances(table, ToLab()(colour), false);
    auto nearest =
        std::min_element(distances.begin(), distances.end(),
                         [](const Likeness& a, const Likeness& b) { return a.deltaE < b.deltaE; });
    // Reached with no distances when every entry is unnamed or see-through.
    if (nearest == distances.end())
        return std::nullopt;
    return *nearest;
}

std::vector<Likeness> ColorLikeness::NearestOthers(const ColorTable& table, int entry,
                                                   std::size_t count) {
    if (entry < 1 || entry > table.ColorCount)
        return {};
    Refresh(table);
    std::vector<Likeness> distances = Distances(table, labs_[entry], IsSeeThrough(table, entry));
    // The stable sort keeps entries of equal distance in table order.
    std::stable_sort(distances.begin(), distances.end(),
                     [](const Likeness& a, const Likeness& b) { return a.deltaE < b.deltaE; });
    // Starting with the entry's own name leaves out the entry itself, which Distances also
    // returns, along with its namesakes. The views point into the table's names, which stay
    // unchanged during the call.
    std::unordered_set<std::string_view> names{table.ColorName[entry]};
    std::vector<Likeness> nearest;
    for (const Likeness& other : distances) {
        if (nearest.size() == count)
            break;
        if (names.insert(table.ColorName[other.index]).second)
            nearest.push_back(other);
    }
    return nearest;
}

std::string DeltaEText(double deltaE) {
    char text[32];
    auto [end, error] =
        std::to_chars(text, text + sizeof text, deltaE, std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(text, end) : std::string();
}

} // namespace orvanel
