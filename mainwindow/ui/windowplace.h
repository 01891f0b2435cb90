#pragma once

#include <QWidget>

#include <optional>

#include "mainwindow/windowposition.h"

namespace orvanel {

// Puts the window where it was kept when its whole frame fits on one screen there, otherwise
// centres it on its screen, as at the first start.
void PlaceMainWindow(QWidget& window, const std::optional<WindowPosition>& kept);

// Where the window's outer frame stands now.
[[nodiscard]] WindowPosition PositionOf(const QWidget& window);

} // namespace orvanel
