#include "renderfolder.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "base/systemfile.h"
#include "renderframes.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

// A BMP file starts with "BM" and its length in four bytes, lowest first.
constexpr std::size_t kSizeFieldEnd = 6;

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
    // Only a regular file is opened, and the open never waits: a pipe put there, even between
    // the look and the open, would hold the reader for good.
    if (!fs::is_regular_file(fs::symlink_status(path, error)))
        return false;
    SystemFile file = SystemFile::OpenForReading(path);
    char header[kSizeFieldEnd] = {};
    if (!file.IsOpen() || file.ReadAt(0, header, kSizeFieldEnd) != kSizeFieldEnd ||
        header[0] != 'B' || header[1] != 'M')
        return false;
    const auto byte = [&header](int i) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(header[i]));
    };
    const std::uint64_t size = byte(2) | byte(3) << 8 | byte(4) << 16 | byte(5) << 24;
    return file.Size() == size;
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
