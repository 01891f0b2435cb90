#include "paletteexport.h"

#include <filesystem>
#include <system_error>

#include "base/filewrite.h"
#include "colour/gimppalette.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

// Through links and other spellings of the same path too.
bool IsSameFile(const std::string& one, const std::string& other) {
    std::error_code error;
    if (fs::equivalent(one, other, error))
        return true;
    fs::path a = fs::weakly_canonical(one, error);
    if (error)
        return false;
    fs::path b = fs::weakly_canonical(other, error);
    return !error && a == b;
}

} // namespace

ExportResult ExportPalette(const ColorTable& table, const std::string& colorIncPath,
                           const std::string& palettePath) {
    if (!colorIncPath.empty() && IsSameFile(palettePath, colorIncPath))
        return ExportResult::OverColorFile;
    std::string name = fs::path(colorIncPath).filename().string();
    return ReplaceFile(palettePath, GimpPaletteText(table, name)) ? ExportResult::Written
                                                                  : ExportResult::Failed;
}

std::string ExportMessage(ExportResult result, const std::string& palettePath) {
    switch (result) {
    case ExportResult::Written:
        return "Palette written to " + palettePath + ".";
    case ExportResult::OverColorFile:
        return "The palette cannot be written over the colour file " + palettePath + ".";
    case ExportResult::Failed:
        return CannotWriteMessage(palettePath);
    }
    return CannotWriteMessage(palettePath);
}

} // namespace orvanel
