#include "plaintooltip.h"

namespace orvanel {

QString PlainToolTip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre'>") +
           text.toHtmlEscaped().replace(QChar('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

void SetPlainToolTip(QWidget& control, const QString& text) {
    control.setToolTip(text.isEmpty() ? QString() : PlainToolTip(text));
    control.setAccessibleDescription(text);
}

} // namespace orvanel
