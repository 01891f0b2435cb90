#pragma once

#include <QString>

namespace orvanel {

// A tooltip text that shows the text as it stands, never as markup; a '\n' breaks the line.
[[nodiscard]] QString PlainToolTip(const QString& text);

} // namespace orvanel
