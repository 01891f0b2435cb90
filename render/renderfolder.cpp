#include "renderfolder.h"

#include <filesystem>
#include <system_error>

#include "renderframes.h"

namespace orvanel {

namespace fs = std::filesystem;

bool PrepareRenderFolder(const std::string& programFolder) {
    const fs::path folder = fs::path(programFolder) / kRenderFolderName;
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directory(folder, error);
    return fs::is_directory(folder, error) && fs::is_empty(folder, error);
}

bool InstallRenderedBitmap(const std::string& programFolder, const std::string& name) {
    const fs::path folder(programFolder);
    const fs::path rendered = folder / kRenderFolderName / name;
    std::error_code error;
    // Only a bitmap the renderer wrote; the rename replaces whatever stands at the name, a link
    // included, and never writes through it.
    if (!fs::is_regular_file(fs::symlink_status(rendered, error)))
        return false;
    fs::rename(rendered, folder / name, error);
    return !error;
}

} // namespace orvanel
