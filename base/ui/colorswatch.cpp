#include "colorswatch.h"

#include "accessibleroles.h"

namespace orvanel {

ColorSwatch::ColorSwatch(bool bordered, QWidget* parent) : QFrame(parent) {
    SetAccessibleRole(staticMetaObject.className(), AccessibleKind::Control, QAccessible::Graphic);
    setAutoFillBackground(true);
    setFrameStyle(bordered ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
}

} // namespace orvanel
