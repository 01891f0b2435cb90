/*
 * Runs one pick at a time, along the route chosen for the platform, and reports its end. On the
 * screen routes the window's event filter or the mouse hook feeds TakePress and TakeRelease: the
 * press reads the pixel, the release hands it on. The portal route leaves both to PortalPick and
 * only relays its signals. Each way out goes through End, which undoes the grabs first and emits
 * ended before picked or failed; running_ marks the pick and grabbed_ what Release has to undo.
 */
#include "screenpick.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#ifdef _WIN32
#include "pickhook.h"
#endif
#include "portalpick.h"

namespace orvanel {

namespace {

const QString kCannotRead = QStringLiteral("The screen could not be read.");

// The colour of one screen pixel; no value where the screen gives none.
std::optional<QColor> ScreenPixel(QPoint global) {
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen)
        return std::nullopt;
    // grabWindow counts from the screen's own corner: on a second screen that starts at x 1920,
    // the global point (2000, 50) is (80, 50).
    const QPoint onScreen = global - screen->geometry().topLeft();
    QPixmap pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1);
    if (pixel.isNull())
        return std::nullopt;
    return pixel.toImage().pixelColor(0, 0);
}

} // namespace

PickSupport ScreenPickSupport() {
    const QString platform = QGuiApplication::platformName();
    // Only an X server hands a program the clicks on other programs' windows while it holds the
    // pointer; Windows' capture lets them through, so a hook takes them there.
    if (platform == QLatin1String("xcb"))
        return {PickRoute::Screen, {}};
#ifdef _WIN32
    if (platform == QLatin1String("windows"))
        return {PickRoute::Hook, {}};
#endif
    // Matches by prefix, as Qt has several Wayland plugin names, such as "wayland-egl". Available
    // may block while it asks the bus.
    if (platform.startsWith(QLatin1String("wayland"))) {
        if (PortalPick::Available())
            return {PickRoute::Portal, {}};
        return {PickRoute::None,
                QStringLiteral("Picking needs the desktop portal's colour picker, which this "
                               "Wayland desktop does not offer.")};
    }
    return {PickRoute::None, QStringLiteral("Picking needs an X11 display or a Wayland desktop "
                                            "with a portal; this display (%1) offers neither.")
                                 .arg(platform)};
}

ScreenPick::ScreenPick(QWidget& window, PickRoute route) : window_(window), route_(route) {
    if (route_ != PickRoute::Portal)
        return;
    // A child of this object, which deletes it.
    portal_ = new PortalPick(this);
    connect(portal_, &PortalPick::picked, this, [this](QColor color) {
        // End comes first here too, so a slot on picked finds the pick over and may start another.
        End();
        emit picked(color);
    });
    // A cancelled pick gives ended and no other signal.
    connect(portal_, &PortalPick::cancelled, this, &ScreenPick::End);
    connect(portal_, &PortalPick::failed, this, [this](const QString& why) {
        End();
        emit failed(why);
    });
}

// Gives back the pointer, the keys and the cursor if a pick is still running, without emitting
// ended.
ScreenPick::~ScreenPick() { Release(); }

void ScreenPick::Start() {
    if (running_ || route_ == PickRoute::None)
        return;
    running_ = true;
    if (route_ == PickRoute::Portal)
        portal_->Start();
    else
        StartOnScreen();
}

void ScreenPick::StartOnScreen() {
    // The native window exists only once the dialog has been created on the screen, so a pick must
    // not start before that.
    QWindow* window = window_.window()->windowHandle();
    // Clears what the last pick's press left, since TakePress ignores presses while one of these
    // is set.
    pressed_.reset();
    pressWasCancel_ = false;
    pressFailure_.clear();
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    // Set before the grabs are tried, so that End also undoes a start that fails halfway, with the
    // cursor and the filter already in place.
    grabbed_ = true;
    window->installEventFilter(this);
#ifdef _WIN32
    if (route_ == PickRoute::Hook) {
        const bool hooked =
            StartPickHook([this](QPoint global, Qt::MouseButton button, bool released) {
                if (released)
                    TakeRelease();
                else
                    TakePress(global, button);
            });
        // The hook takes mouse clicks only; Esc reaches the filter through the keyboard grab.
        if (!hooked || !window->setKeyboardGrabEnabled(true)) {
            End();
            emit failed(QStringLiteral("The clicks could not be taken for the pick."));
        }
        return;
    }
#endif
    if (!window->setMouseGrabEnabled(true) || !window->setKeyboardGrabEnabled(true)) {
        End();
        emit failed(QStringLiteral("The pointer could not be taken for the pick: another program "
                                   "holds it."));
    }
}

// Returning true keeps an event from the window, so clicks and keys work none of the dialog's
// controls during a pick.
bool ScreenPick::eventFilter(QObject* watched, QEvent* event) {
    if (!grabbed_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second of two quick presses as a double click, which must count as a press
    // here.
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        TakePress(mouse->globalPosition(), mouse->button());
        return true;
    }
    case QEvent::MouseButtonRelease:
        TakeRelease();
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            End();
        return true;
    // A hidden window cannot go on holding the grabs, so the pick is cancelled; false lets the
    // window handle its hiding as usual.
    case QEvent::Hide:
        End();
        return false;
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void ScreenPick::TakePress(const QPointF& globalPosition, Qt::MouseButton button) {
    // The first press decides the pick: a right press during a held left one changes nothing.
    if (pressed_ || pressWasCancel_ || !pressFailure_.isEmpty())
        return;
    if (button != Qt::LeftButton) {
        pressWasCancel_ = true;
        return;
    }
    // Read at the press, so what changes on the screen before the release does not alter the
    // colour.
    pressed_ = ScreenPixel(globalPosition.toPoint());
    if (!pressed_)
        pressFailure_ = kCannotRead;
}

void ScreenPick::TakeRelease() {
    // The release of a button pressed before the pick began ends nothing.
    if (!pressed_ && !pressWasCancel_ && pressFailure_.isEmpty())
        return;
    // Copied before End, because a slot on ended may start a new pick, which resets both members.
    // With neither set, the press was a cancel and ended is all that is sent.
    std::optional<QColor> color = pressed_;
    QString failure = pressFailure_;
    End();
    if (color)
        emit picked(*color);
    else if (!failure.isEmpty())
        emit failed(failure);
}

void ScreenPick::Release() {
    if (!grabbed_)
        return;
    // Cleared first, so a second call, as from End and then the destructor, does not restore the
    // cursor twice: Qt keeps override cursors on a stack, and each restore must match one set.
    grabbed_ = false;
#ifdef _WIN32
    // On the hook route this deletes the stored function while a copy of it may be what is calling
    // us.
    StopPickHook();
#endif
    if (QWindow* window = window_.window()->windowHandle()) {
        window->removeEventFilter(this);
        window->setKeyboardGrabEnabled(false);
        window->setMouseGrabEnabled(false);
    }
    QGuiApplication::restoreOverrideCursor();
}

void ScreenPick::End() {
    Release();
    // Keeps ended to one per pick. The flag is cleared before the signal so that a slot can call
    // Start again.
    if (!running_)
        return;
    running_ = false;
    emit ended();
}

} // namespace orvanel
