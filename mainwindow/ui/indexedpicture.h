#pragma once

#include <QImage>

namespace orvanel {

// The picture with an exact colour table, or a null image when it has more than 256 colours.
// Palettes are flat cells: one table lookup per change of colour along a row.
[[nodiscard]] QImage WithColorTable(const QImage& picture);

} // namespace orvanel
