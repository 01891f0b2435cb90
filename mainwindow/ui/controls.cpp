#include "controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "base/ui/fittext.h"

namespace orvanel {

QString PlainToolTip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre'>") +
           text.toHtmlEscaped().replace(QChar('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

EventLabel::EventLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void EventLabel::SetLayoutFont(const QFont& font) {
    layoutFont_ = font;
    setFont(font);
}

void EventLabel::SetFittedText(const QString& text) {
    const int room = contentsRect().width();
    QFont fitted = FontToFit(layoutFont_, text, room);
    setFont(fitted);
    if (TextWidth(fitted, text) <= room) {
        setToolTip(QString());
        setText(text);
        return;
    }
    setToolTip(PlainToolTip(text));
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
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void PaletteImage::LoadPicture(const QString& path) {
    if (!picture_.Take(path))
        return;
    // A palette that is showing is read now, in the step that loads it; a hidden one when it is
    // first drawn.
    if (isVisible())
        picture_.Image();
    // The image keeps the palette area's size: a larger bitmap is cut off at its edges rather
    // than laid over the controls beside it.
    update();
}

void PaletteImage::ClearPicture() {
    picture_.Clear();
    update();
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

void NameList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace orvanel
