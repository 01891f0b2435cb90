#pragma once

#include <QIcon>

namespace orvanel {

// A small grid of colour swatches, drawn at the sizes a title bar and a task bar ask for.
[[nodiscard]] QIcon MakeWindowIcon();

} // namespace orvanel
