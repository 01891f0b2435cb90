/*
 * Restores a window's kept position or centres it, working throughout with the outer frame, whose
 * corner is also what QWidget::move sets for a window.
 */
#include "windowplace.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvanel {

namespace {

const QScreen* ScreenHolding(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The available area leaves out task bars and the like. A frame that straddles two screens
        // is contained in neither, so it gets centred.
        if (screen->availableGeometry().contains(frame))
            return screen;
    }
    return nullptr;
}

} // namespace

void PlaceMainWindow(QWidget& window, const std::optional<WindowPosition>& kept) {
    QRect frame = window.frameGeometry();
    if (kept) {
        frame.moveTopLeft(QPoint(kept->left, kept->top));
        if (ScreenHolding(frame)) {
            window.move(frame.topLeft());
            return;
        }
    }
    if (const QScreen* screen = window.screen()) {
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

WindowPosition PositionOf(const QWidget& window) {
    const QPoint corner = window.frameGeometry().topLeft();
    return {corner.x(), corner.y()};
}

} // namespace orvanel
