/*
 * Stamps a file with its size and write time, so readers can tell whether it changed.
 */
#include "filestamp.h"

#include <system_error>

namespace orvanel {

std::optional<FileStamp> FileStampOf(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    // Either failed query voids the whole stamp.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    return FileStamp{size, written};
}

} // namespace orvanel
