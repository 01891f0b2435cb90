#pragma once

#include <QMenu>

#include <functional>

#include "colormenu.h"
#include "colour/colorlikeness.h"
#include "table/colortable.h"

namespace orvanel {

// Makes the menu "Similar Colours": the five other entries most like the entry, nearest first,
// each with a small swatch and its distance. Choosing one calls choose with its table index. With
// nothing to offer, the menu's own item is disabled.
void FillSimilarColorsMenu(QMenu& menu, const ColorTable& table, ColorLikeness& likeness, int entry,
                           const std::function<void(int index)>& choose);

// The colour menu's section of that submenu, for the menu's colour; none while there is no colour.
[[nodiscard]] ColorMenuSection SimilarColorsSection(ColorLikeness& likeness,
                                                    std::function<void(int index)> choose);

} // namespace orvanel
