#include "controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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

void PaletteImage::LoadPicture(const QString& path) {
    if (!picture_.Take(path) || !isVisible())
        return;
    // A palette that is showing is read now, in the step that loads it.
    picture_.Image();
    FitPicture();
}

void PaletteImage::ClearPicture() {
    picture_.Clear();
    update();
}

void PaletteImage::FitPicture() {
    if (picture_.Size().isValid())
        resize(picture_.Size());
    update();
}

void PaletteImage::showEvent(QShowEvent* event) {
    FitPicture();
    QWidget::showEvent(event);
}

void PaletteImage::paintEvent(QPaintEvent*) {
    const QImage& picture = Picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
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
