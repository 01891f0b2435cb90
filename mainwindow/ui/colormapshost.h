#pragma once

#include <functional>
#include <string>

#include "base/platform.h"
#include "settings/settings.h"
#include "table/colortable.h"

namespace orvanel {

// What the colour maps window and its new map's dialog need of the main window, which outlives
// them.
struct ColorMapsHost {
    std::string programFolder;
    Platform& platform;
    // The settings and the table as the latest start-up sequence left them.
    std::function<const SettingsValues&()> settings;
    std::function<const ColorTable&()> table;
};

} // namespace orvanel
