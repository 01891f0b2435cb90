/*
 * Takes left, right and middle clicks from the whole system while a pick runs. Windows calls
 * TakeClick for mouse input; it swallows the clicks and queues them to the application's event
 * loop, where the stored function gets them. The hook and that function are shared globals, set
 * and cleared as a pair, so one pick at a time can use them.
 */
#include "pickhook.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <windows.h>

namespace orvanel {

namespace {

HHOOK hook = nullptr;
PickClick* onClick = nullptr;

Qt::MouseButton ButtonOf(WPARAM message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        return Qt::LeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return Qt::RightButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        return Qt::MiddleButton;
    default:
        return Qt::NoButton;
    }
}

LRESULT CALLBACK TakeClick(int code, WPARAM message, LPARAM details) {
    const Qt::MouseButton button = ButtonOf(message);
    // Moves and wheel turns map to NoButton and go on, so the pointer still moves during a pick.
    if (code != HC_ACTION || button == Qt::NoButton || !onClick)
        return CallNextHookEx(hook, code, message, details);
    const POINT at = reinterpret_cast<const MSLLHOOKSTRUCT*>(details)->pt;
    const bool released =
        message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
    // The hook runs inside the system's input processing: the click is handed on afterwards.
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    // At a ratio of 1.5, the pixel (300, 150) becomes (200, 100).
    const QPoint global(qRound(at.x / ratio), qRound(at.y / ratio));
    QMetaObject::invokeMethod(
        qApp,
        [global, button, released] {
            // A copy: the call may stop the hook, and the stored one with it.
            if (onClick) {
                const PickClick call = *onClick;
                call(global, button, released);
            }
        },
        Qt::QueuedConnection);
    // Taken: no window sees it.
    return 1;
}

} // namespace

bool StartPickHook(PickClick click) {
    // Ends an earlier hook first, which would otherwise leak with its function.
    StopPickHook();
    onClick = new PickClick(std::move(click));
    hook = SetWindowsHookExW(WH_MOUSE_LL, TakeClick, GetModuleHandleW(nullptr), 0);
    // Frees the function stored above.
    if (!hook)
        StopPickHook();
    return hook != nullptr;
}

void StopPickHook() {
    if (hook)
        UnhookWindowsHookEx(hook);
    hook = nullptr;
    delete onClick;
    onClick = nullptr;
}

} // namespace orvanel
