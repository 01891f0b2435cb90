#pragma once

#include <QWidget>

namespace orvanel {

// An outline shape with a red border, lined in white, that lets presses through to what lies
// below.
class OutlineShape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { RoundedSquare, Circle };
    OutlineShape(Kind kind, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

} // namespace orvanel
