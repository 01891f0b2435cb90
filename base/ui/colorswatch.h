#pragma once

#include <QFrame>

namespace orvanel {

// A picture box that shows nothing but its background colour, set through its palette's Window
// colour; bordered, it is framed in the window's text colour, so that a colour close to the
// window's own still shows where it ends. A graphic in the accessibility tree.
class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    ColorSwatch(bool bordered, QWidget* parent);
};

} // namespace orvanel
