#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <utility>

namespace orvanel {

inline constexpr int kCapacity = 1728;
inline constexpr int kPaletteSize = 144;
inline constexpr int kPaletteColumns = 12;
inline constexpr int kBuiltInCount = 28;
inline constexpr int kMaxDeclarations = kCapacity - kBuiltInCount;

// Parallel columns indexed 1..kCapacity; index 0 is never used. Components hold the raw word
// while loading and a percent text once the table is normalised.
struct ColorTable {
    using Column = std::array<std::string, kCapacity + 1>;
    Column ColorName;
    Column ColorRed;
    Column ColorGreen;
    Column ColorBlue;
    // Our own: filter and transmit as the reader of every colour form finds them, in single
    // precision as the renderer keeps them; 0 where the colour lets nothing through, as for every
    // entry of the line loader.
    using SeeThroughColumn = std::array<float, kCapacity + 1>;
    SeeThroughColumn ColorFilter{};
    SeeThroughColumn ColorTransmit{};
    // Our own: the components are the renderer's own single-precision values (a colour read in
    // any form), stored as percent texts that keep every digit those need (ExactPercentText), so
    // that what is shown and copied renders as the renderer renders the colour file's own colour;
    // normalising leaves them as they are.
    std::bitset<kCapacity + 1> KeepsDigits;
    std::int16_t ColorCount = 0;
};

// Writes an entry's name and three components; the entry lets nothing through.
inline void StoreEntry(ColorTable& table, int index, std::string name, std::string red,
                       std::string green, std::string blue) {
    table.ColorName[index] = std::move(name);
    table.ColorRed[index] = std::move(red);
    table.ColorGreen[index] = std::move(green);
    table.ColorBlue[index] = std::move(blue);
    table.ColorFilter[index] = 0;
    table.ColorTransmit[index] = 0;
    table.KeepsDigits[index] = false;
}

// True when the entry has a filter or transmit: a scene shows what lies behind it.
[[nodiscard]] inline bool IsSeeThrough(const ColorTable& table, int index) {
    return table.ColorFilter[index] != 0 || table.ColorTransmit[index] != 0;
}

} // namespace orvanel
