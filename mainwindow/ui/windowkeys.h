#pragma once

#include <QWidget>

#include <functional>

namespace orvanel {

// Ctrl+Q closes the window as its title bar's close button does; F1 asks for the help from any
// window of the program.
void AddWindowKeys(QWidget& window, std::function<void()> help);

} // namespace orvanel
