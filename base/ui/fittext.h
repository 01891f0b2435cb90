#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QString>

namespace orvanel {

// No text is shrunk below this size; a text that is wider still is shortened where shown.
inline constexpr double kSmallestPoints = 7.0;

// The width in pixels that the text takes in the font; trailing spaces show nothing and take
// none.
[[nodiscard]] int TextWidth(const QFont& font, const QString& text);

// The font itself if the text fits in width pixels, else the largest smaller size of it that
// fits, down to kSmallestPoints.
[[nodiscard]] QFont FontToFit(const QFont& font, const QString& text, int width);

// The room the button's style leaves for its caption, in pixels.
[[nodiscard]] int CaptionRoom(const QAbstractButton& button);

// Shrinks the button's font where its caption would not fit its room.
void FitCaption(QAbstractButton& button);

} // namespace orvanel
