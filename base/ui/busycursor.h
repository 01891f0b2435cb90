#pragma once

#include <QApplication>

#include "base/busyguard.h"

namespace orvanel {

// The screen-wide busy cursor on (true) or off (false).
inline void ShowBusyCursor(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// The screen-wide busy cursor for as long as the guard lives; restored on every way out.
class BusyCursor : public BusyGuard {
public:
    BusyCursor() : BusyGuard(&ShowBusyCursor) {}
};

} // namespace orvanel
