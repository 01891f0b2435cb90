#pragma once

#include <string>

#include "table/colortable.h"

namespace orvanel {

enum class ExportResult { Written, OverColorFile, Failed };

// Writes the table as a GIMP palette named after the colour file (its name without the folder),
// whole or not at all; never over the colour file, whatever path names it.
[[nodiscard]] ExportResult ExportPalette(const ColorTable& table, const std::string& colorIncPath,
                                         const std::string& palettePath);

// What the user is told of an export's outcome.
[[nodiscard]] std::string ExportMessage(ExportResult result, const std::string& palettePath);

} // namespace orvanel
