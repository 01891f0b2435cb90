#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// One entry of a colour map: a position and a colour with its filter and transmit.
struct ColorMapEntry {
    double position = 0;
    // Red, green, blue, filter, transmit.
    std::array<double, 5> color{};
    // The colour as the text writes it ("color rgb <0.88, 0.60, 0.40>", "Red").
    std::string written;
    // The colour's name where the text names one alone.
    std::string colorName;
};

// A colour map the text declares: "#declare Name = color_map { ... }".
struct ColorMap {
    std::string name;
    std::vector<ColorMapEntry> entries;
    // The file it is declared in, as the reading names it; empty for a text read on its own.
    std::string file;
};

struct ColorMapReading {
    // In the order their declarations are read; a name declared again keeps the last.
    std::vector<ColorMap> maps;
    // Colour map declarations that could not be read.
    int skipped = 0;
};

// The renderer takes no more entries in one map.
inline constexpr std::size_t kMostColorMapEntries = 256;

// The colour maps a text declares ("#declare" or "#local" of "color_map" or "colour_map"), as the
// renderer reads them: entries "[v color]" and "[v1, v2 color1 color2]", colours in every form
// the colour reader takes and names declared before them, a map copied from one declared before.
// The text is walked as the scene's reader walks it: conditionals, #undef and macro calls done.
[[nodiscard]] ColorMapReading ReadColorMaps(std::string_view text);

// The same for a file and the files it includes, each read once: an include is looked for in
// the including file's folder, then in each of libraryFolders. Maps of every file read are
// listed, each naming its file; the file sees the names the sample scene holds before it.
[[nodiscard]] ColorMapReading ReadColorMapsOfFile(const std::string& path,
                                                  const std::vector<std::string>& libraryFolders);

// The colour the map gives at a position, as the renderer blends it: below the first entry the
// first colour, above the last the last, between two entries each component in proportion; the
// positions in single precision, as the renderer holds them.
[[nodiscard]] std::array<double, 5> ColorAt(const ColorMap& map, double position);

// The map as scene text of its own: "color_map {" and one line per entry, the colours by value.
[[nodiscard]] std::string ColorMapText(const ColorMap& map);

} // namespace orvanel
