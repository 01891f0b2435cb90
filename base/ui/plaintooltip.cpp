/*
 * Escapes the text before adding its own tags, so only those act as markup.
 */
#include "plaintooltip.h"

namespace orvanel {

QString PlainToolTip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre'>") +
           text.toHtmlEscaped().replace(QChar('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

} // namespace orvanel
