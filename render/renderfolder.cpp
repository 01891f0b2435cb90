#include "renderfolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "renderframes.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

// A BMP file starts with "BM" and its length in four bytes, lowest first.
constexpr std::streamsize kSizeFieldEnd = 6;

} // namespace

bool PrepareRenderFolder(const std::string& programFolder) {
    const fs::path folder = fs::path(programFolder) / kRenderFolderName;
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directory(folder, error);
    return fs::is_directory(folder, error) && fs::is_empty(folder, error);
}

bool BitmapFileComplete(const std::string& path) {
    std::error_code error;
    // Anything else (a pipe, say) is never opened: it could hold the reader for good.
    if (!fs::is_regular_file(fs::symlink_status(path, error)))
        return false;
    std::ifstream file(path, std::ios::binary);
    unsigned char header[kSizeFieldEnd] = {};
    if (!file.read(reinterpret_cast<char*>(header), kSizeFieldEnd) || header[0] != 'B' ||
        header[1] != 'M')
        return false;
    const std::uintmax_t size =
        header[2] | header[3] << 8 | header[4] << 16 | static_cast<std::uintmax_t>(header[5]) << 24;
    return fs::file_size(path, error) == size && !error;
}

bool RenderedBitmapComplete(const std::string& programFolder, const std::string& name) {
    return BitmapFileComplete((fs::path(programFolder) / kRenderFolderName / name).string());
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
