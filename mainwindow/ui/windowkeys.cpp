/*
 * Gives a window its quit and help shortcuts, which it owns as their parent.
 */
#include "windowkeys.h"

#include <QKeySequence>
#include <QShortcut>

namespace orvanel {

void AddWindowKeys(QWidget& window, std::function<void()> help) {
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window);
    QObject::connect(quit, &QShortcut::activated, &window, [&window] { window.close(); });
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    // The default context would answer only while this window is active; this one covers the
    // program's other windows.
    helpKey->setContext(Qt::ApplicationShortcut);
    QObject::connect(helpKey, &QShortcut::activated, &window, std::move(help));
}

} // namespace orvanel
