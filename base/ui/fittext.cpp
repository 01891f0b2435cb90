/*
 * Shrinks a font in small steps until a text fits a width, and does so for button captions:
 * FitCaption takes the width from CaptionRoom, and FontToFit measures each size with TextWidth.
 */
#include "fittext.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace orvanel {

namespace {

constexpr double kStep = 0.25;

QStyle::SubElement ContentsOf(const QAbstractButton& button) {
    if (qobject_cast<const QCheckBox*>(&button))
        return QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&button))
        return QStyle::SE_RadioButtonContents;
    return QStyle::SE_PushButtonContents;
}

} // namespace

int TextWidth(const QFont& font, const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QChar(' '))
        --end;
    return QFontMetrics(font).horizontalAdvance(text.left(end));
}

QFont FontToFit(const QFont& font, const QString& text, int width) {
    QFont fitted = font;
    double points = font.pointSizeF();
    // The next size is checked before it is taken: 7.25 points may go to 7.0, but no further, even
    // if the text is still too wide.
    while (TextWidth(fitted, text) > width && points - kStep >= kSmallestPoints) {
        points -= kStep;
        fitted.setPointSizeF(points);
    }
    return fitted;
}

int CaptionRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.iconSize = button.iconSize();
    return button.style()->subElementRect(ContentsOf(button), &option, &button).width();
}

void FitCaption(QAbstractButton& button) {
    // Starts from the button's present font, so calling it again can shrink the caption further
    // but never enlarges it.
    button.setFont(FontToFit(button.font(), button.text(), CaptionRoom(button)));
}

} // namespace orvanel
