#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/colortable.h"

namespace orvanel {

// GIMP's palette files (.gpl), which paint and palette programs read and write: a first line
// "GIMP Palette", "Name:" and "Columns:" lines, comments after "#", then one colour a line as
// three values 0..255 and a name.

// What keeps a line of a palette from giving a colour.
enum class PaletteLineProblem { None, Malformed, ValueAbove255, ValueBelow0, TooLong };

// A line of a palette that is meant to hold a colour, counted from 1 in the file.
struct PaletteLine {
    int number = 0;
    PaletteLineProblem problem = PaletteLineProblem::None;
    int red = 0;
    int green = 0;
    int blue = 0;
    // As the file gives it, without the white space around it.
    std::string name;
};

// Lines longer than this are no palette's: they are skipped without being looked into.
inline constexpr std::size_t kLongestPaletteLine = 4096;

// Reads a palette a line at a time, as the lines arrive.
class GimpPaletteReader {
public:
    // False once the first line has shown the text is no palette.
    bool TakeLine(std::string_view line);
    [[nodiscard]] bool IsPalette() const { return isPalette_; }
    [[nodiscard]] const std::vector<PaletteLine>& Lines() const { return lines_; }

private:
    int number_ = 0;
    bool isPalette_ = false;
    std::vector<PaletteLine> lines_;
};

// The colour lines of a palette's text in file order; no value for a text that is no palette.
[[nodiscard]] std::optional<std::vector<PaletteLine>> ReadGimpPalette(std::string_view text);

// A palette larger than either is refused unread: no palette program writes one, and the table
// takes 1728 colours at the most.
inline constexpr std::size_t kLargestPaletteFile = 16u << 20;
inline constexpr std::size_t kMostPaletteLines = 100000;

enum class PaletteFileProblem { None, CannotRead, NotPalette, TooLarge };
struct PaletteFile {
    PaletteFileProblem problem = PaletteFileProblem::None;
    std::vector<PaletteLine> lines;
};
[[nodiscard]] PaletteFile ReadGimpPaletteFile(const std::string& path);

// The table in table order as a palette of that name: index values clamped to 0..255, a
// comment saying how many were, another how many colours lost their filter and transmit, names as
// UTF-8 (Latin-1 where they are not UTF-8), LF line ends as the palette programs write them.
[[nodiscard]] std::string GimpPaletteText(const ColorTable& table, std::string_view name);

} // namespace orvanel
