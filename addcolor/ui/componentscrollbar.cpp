/*
 * Maps the arrow and page keys to slider actions itself, so that Up, Left and Page Up lower the
 * value, and leaves the other keys to QScrollBar.
 */
#include "componentscrollbar.h"

namespace orvanel {

void ComponentScrollBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    // triggerAction applies the bar's own step sizes and keeps the value within its range.
    triggerAction(action);
    event->accept();
}

} // namespace orvanel
