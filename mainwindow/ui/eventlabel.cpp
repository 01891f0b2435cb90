/*
 * Fits a text to the label by shrinking the font first and cutting the text only after that, and
 * turns mouse events into signals before QLabel handles them.
 */
#include "eventlabel.h"

#include <QMouseEvent>

#include "base/ui/fittext.h"
#include "base/ui/plaintooltip.h"

namespace orvanel {

EventLabel::EventLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void EventLabel::SetLayoutFont(const QFont& font) {
    layoutFont_ = font;
    setFont(font);
}

void EventLabel::SetFittedText(const QString& text) {
    const int room = contentsRect().width();
    // Starts from the layout font, not the current one, so a size shrunk for one text does not
    // carry over to the next.
    QFont fitted = FontToFit(layoutFont_, text, room);
    setFont(fitted);
    // A screen reader reads the whole text, however it is shown.
    setAccessibleName(text);
    if (TextWidth(fitted, text) <= room) {
        SetPlainToolTip(*this, QString());
        setText(text);
        return;
    }
    SetPlainToolTip(*this, text);
    setText(QFontMetrics(fitted).elidedText(text, Qt::ElideRight, room));
}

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
    // A press dragged off the label before release is no click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace orvanel
