#pragma once

#include <QRect>

namespace orvanel {

// The screen's horizontal twips per pixel: 15 at 96 dots per inch.
[[nodiscard]] float TwipsPerPixel();

[[nodiscard]] int ToPixels(int twips);

// A control's place given as left, top, width, height in twips.
[[nodiscard]] QRect TwipsRect(int left, int top, int width, int height);

} // namespace orvanel
