#pragma once

#include <optional>

namespace orvanel {

struct Cell {
    int row = 1;
    int column = 1;
};

// The cell of the 12 x 12 hit grid under a press at (x, y) twips, for a screen of
// twipsPerPixel; no value outside the top-left 240 x 240 pixels.
[[nodiscard]] std::optional<Cell> HitCell(float x, float y, float twipsPerPixel);

// Table index shown by a cell of the palette.
[[nodiscard]] int EntryAt(Cell cell, int palette);

// The palette that holds table entry i, and the cell of i in it.
[[nodiscard]] int PaletteOf(int index);
[[nodiscard]] Cell CellOf(int index);

// The palette that paging turns to from palette, forward or back, with a wrap at either end.
// A palette beyond paletteCount (one that a colour added since the last start-up opened) pages
// as the last one does.
[[nodiscard]] int TurnPalette(int palette, int paletteCount, bool back);

// The cell rows and columns away from cell, stopping at the palette's edges.
[[nodiscard]] Cell StepCell(Cell cell, int rows, int columns);

// A point in twips inside the cell of the hit grid, for a screen of twipsPerPixel.
struct TwipsPoint {
    float x = 0;
    float y = 0;
};
[[nodiscard]] TwipsPoint PointIn(Cell cell, float twipsPerPixel);

} // namespace orvanel
