/*
 * Accepts the Copy key without acting on it; other keys go to QListWidget.
 */
#include "namelist.h"

#include <QKeyEvent>

namespace orvanel {

void NameList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace orvanel
