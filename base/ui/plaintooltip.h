#pragma once

#include <QString>
#include <QWidget>

namespace orvanel {

// A tooltip text that shows the text as it stands, never as markup; a '\n' breaks the line.
[[nodiscard]] QString PlainToolTip(const QString& text);

// Gives the control that tooltip, and the same text as its accessible description, where a
// screen reader reads it as the plain text it is; an empty text takes both away.
void SetPlainToolTip(QWidget& control, const QString& text);

} // namespace orvanel
