#pragma once

#include <QListWidget>

namespace orvanel {

// The name list. Ctrl+C reaches it like any key, but it makes no copy of its own: the window's
// copy must be what the clipboard holds afterwards.
class NameList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    // Keeps the entries clear of a line laid over the list's bottom, this many pixels high.
    void CoverBottom(int pixels) { setViewportMargins(0, 0, 0, pixels); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace orvanel
