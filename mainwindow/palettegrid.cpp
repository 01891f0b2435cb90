/*
 * Converts between positions in twips, cells of the palette grid and table indexes, and moves
 * between cells and palettes. Rows, columns, palettes and indexes all count from 1, hence the
 * steps of one around the divisions. EntryAt is undone by PaletteOf and CellOf together, and
 * PointIn by HitCell.
 */
#include "palettegrid.h"

#include <algorithm>
#include <cmath>

#include "table/colortable.h"

namespace orvanel {

namespace {
constexpr float kGridPixels = 240;
constexpr float kCellPixels = 20;
} // namespace

std::optional<Cell> HitCell(float x, float y, float twipsPerPixel) {
    float end = kGridPixels * twipsPerPixel;
    if (x >= end || y >= end)
        return std::nullopt;
    float cell = kCellPixels * twipsPerPixel;
    // Adding one cell first makes the count start at 1: at 15 twips per pixel a cell is 300 wide,
    // so x = 299 gives column 1 and x = 300 column 2.
    int column = static_cast<int>(std::floor((x + cell) / cell));
    int row = static_cast<int>(std::floor((y + cell) / cell));
    // Negative positions come only from presses left of or above the image.
    if (column < 1 || row < 1)
        return std::nullopt;
    return Cell{row, column};
}

int EntryAt(Cell cell, int palette) {
    return (cell.row - 1) * kPaletteColumns + cell.column + kPaletteSize * (palette - 1);
}

// Taking 1 off first keeps entry kPaletteSize in palette 1; the next entry opens palette 2.
int PaletteOf(int index) { return (index - 1) / kPaletteSize + 1; }

Cell CellOf(int index) {
    int d = index - kPaletteSize * (PaletteOf(index) - 1);
    return Cell{(d - 1) / kPaletteColumns + 1, (d - 1) % kPaletteColumns + 1};
}

int TurnPalette(int palette, int paletteCount, bool back) {
    if (back)
        return palette == 1 || palette > paletteCount ? paletteCount : palette - 1;
    return palette >= paletteCount ? 1 : palette + 1;
}

Cell StepCell(Cell cell, int rows, int columns) {
    return Cell{std::clamp(cell.row + rows, 1, kPaletteSize / kPaletteColumns),
                std::clamp(cell.column + columns, 1, kPaletteColumns)};
}

TwipsPoint PointIn(Cell cell, float twipsPerPixel) {
    float size = kCellPixels * twipsPerPixel;
    // The half cell taken off puts the point at the centre, clear of the edges where rounding
    // could pick a neighbour.
    return TwipsPoint{(static_cast<float>(cell.column) - 0.5f) * size,
                      (static_cast<float>(cell.row) - 0.5f) * size};
}

} // namespace orvanel
