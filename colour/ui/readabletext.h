#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace orvanel {

// Gives the control a background of its own in the role given, and text that reads on it: the
// palette's own text colour where that reaches the readable contrast, else black or white. The
// rest of the control's colours follow the palette.
void SetFixedBackground(QWidget& control, QPalette::ColorRole backgroundRole, QColor background,
                        QPalette::ColorRole textRole);

} // namespace orvanel
