#pragma once

#include <memory>
#include <optional>

#include "settings/settings.h"
#include "table/colortable.h"

namespace orvanel {

// The one body of state both windows read and write, alive for the whole run.
struct SharedState {
    SettingsValues settings;
    std::optional<int> CurrentIndex;
    std::unique_ptr<ColorTable> table = std::make_unique<ColorTable>();
    std::optional<int> CurrentPalette;
    std::optional<int> PaletteCount;
};

} // namespace orvanel
