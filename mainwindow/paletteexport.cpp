/*
 * Writes a colour table to disk as a GIMP palette and words the outcome for the user.
 * ExportPalette tests the target against the colour file and then against the program's files, and
 * touches the disk after both tests, so a refused export leaves everything as it was.
 */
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
    // This can match only files that exist. Otherwise the two paths are compared in canonical
    // form, which weakly_canonical can also give when the last parts of a path do not exist.
    if (fs::equivalent(one, other, error))
        return true;
    fs::path a = fs::weakly_canonical(one, error);
    if (error)
        return false;
    fs::path b = fs::weakly_canonical(other, error);
    return !error && a == b;
}

// The program folder holds only what the program reads and writes; a palette may stand there
// beside them, but none of them may be replaced by one.
bool IsProgramFile(const std::string& programFolder, const std::string& palettePath) {
    std::error_code error;
    const fs::path target = fs::weakly_canonical(palettePath, error);
    // A target that does not exist yet replaces nothing, so a new file may take any name here.
    if (error || !fs::exists(target, error))
        return false;
    // Links were resolved above, so the real file's folder counts. In that folder an existing
    // "old.gpl" may be replaced, but "old.txt" may not; the extension is compared with its case.
    return fs::equivalent(target.parent_path(), programFolder, error) &&
           target.extension() != ".gpl";
}

} // namespace

ExportResult ExportPalette(const ColorTable& table, const std::string& colorIncPath,
                           const std::string& programFolder, const std::string& palettePath) {
    if (!colorIncPath.empty() && IsSameFile(palettePath, colorIncPath))
        return ExportResult::OverColorFile;
    if (!programFolder.empty() && IsProgramFile(programFolder, palettePath))
        return ExportResult::OverProgramFile;
    RemoveStaleTemporaries(palettePath);
    // The folder is dropped, so "/a/colors.inc" names the palette "colors.inc".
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
    case ExportResult::OverProgramFile:
        return "The palette cannot be written over " + palettePath + ", which Orvanel reads.";
    case ExportResult::Failed:
        return CannotWriteMessage(palettePath);
    }
    return CannotWriteMessage(palettePath);
}

} // namespace orvanel
