#pragma once

#include <QIcon>

namespace orvanel {

// A small grid of colour swatches, drawn at the sizes a title bar and a task bar ask for: every
// pixmap of a window's icon goes to the display server as the window is shown.
[[nodiscard]] QIcon MakeWindowIcon();
// The same at every size an icon theme holds, up to a software centre's.
[[nodiscard]] QIcon MakeThemeIcon();

} // namespace orvanel
