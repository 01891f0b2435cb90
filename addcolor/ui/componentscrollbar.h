#pragma once

#include <QKeyEvent>
#include <QScrollBar>

namespace orvanel {

// A horizontal scroll bar whose keys step as a Windows scroll bar's do: Up, Left and Page Up
// lower the value, Down, Right and Page Down raise it. Qt raises it on Up and Page Up.
class ComponentScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ComponentScrollBar(QWidget* parent = nullptr) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace orvanel
