#include "controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "indexedpicture.h"

namespace orvanel {

void EventLabel::SetCaption(const QString& text) {
    if (text == QLabel::text())
        return;
    setText(text);
    emit textChanged();
}

void EventLabel::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->modifiers());
    QLabel::mousePressEvent(event);
}

void EventLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void PaletteImage::SetPicture(const QImage& picture) {
    picture_ = WithColorTable(picture);
    // More colours than a colour table holds: keep them all.
    if (picture_.isNull())
        picture_ = picture.convertToFormat(QImage::Format_RGB888);
    resize(picture_.size());
    update();
}

void PaletteImage::ClearPicture() {
    picture_ = QImage();
    update();
}

void PaletteImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void PaletteImage::mousePressEvent(QMouseEvent* event) { emit pressed(event->position()); }

OutlineShape::OutlineShape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void OutlineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(Qt::NoBrush);
    QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == Kind::Circle)
        painter.drawEllipse(area);
    else
        painter.drawRoundedRect(area, 3, 3);
}

void NameList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace orvanel
