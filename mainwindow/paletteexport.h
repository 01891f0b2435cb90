#pragma once

#include <string>

#include "table/colortable.h"

namespace orvanel {

enum class ExportResult { Written, OverColorFile, OverProgramFile, Failed };

// Writes the table as a GIMP palette named after the colour file (its name without the folder),
// whole or not at all; never over the colour file, whatever path names it, nor over a file of
// the program folder other than a palette (the settings, the sample include, the bitmaps). The
// temporaries an export killed part way left beside the palette go first.
[[nodiscard]] ExportResult ExportPalette(const ColorTable& table, const std::string& colorIncPath,
                                         const std::string& programFolder,
                                         const std::string& palettePath);

// What the user is told of an export's outcome.
[[nodiscard]] std::string ExportMessage(ExportResult result, const std::string& palettePath);

} // namespace orvanel
