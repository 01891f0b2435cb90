/*
 * Turns twips into whole pixels, both axes by the primary screen's horizontal scale, read anew at
 * each conversion.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace orvanel {

float TwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return static_cast<float>(1440.0 / (dpi > 0 ? dpi : 96.0));
}

int ToPixels(int twips) {
    // At 15 twips per pixel, 100 twips make 6.67 and round to 7.
    return static_cast<int>(std::lround(static_cast<float>(twips) / TwipsPerPixel()));
}

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

} // namespace orvanel
