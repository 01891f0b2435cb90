#include "outlineshape.h"

#include <QPainter>

#include <utility>

namespace orvanel {

OutlineShape::OutlineShape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void OutlineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The red border with a white line inside it: on any colour one of the two stands out.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const std::pair<QColor, QRectF> lines[] = {{Qt::red, outer},
                                               {Qt::white, outer.adjusted(1, 1, -1, -1)}};
    for (const auto& [colour, area] : lines) {
        painter.setPen(QPen(colour, 1));
        if (kind_ == Kind::Circle)
            painter.drawEllipse(area);
        else
            painter.drawRoundedRect(area, 3, 3);
    }
}

} // namespace orvanel
