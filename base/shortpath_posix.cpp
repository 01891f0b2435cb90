/*
 * Makes a path absolute against the current folder, folding "." and ".." by text without following
 * links, and gives it only if something exists there.
 */
#include "shortpath.h"

#include <filesystem>
#include <system_error>

namespace orvanel {

namespace fs = std::filesystem;

std::optional<std::string> ShortAbsolutePath(const std::string& path) {
    std::error_code error;
    fs::path full = fs::absolute(fs::path(path), error).lexically_normal();
    if (error || !fs::exists(full, error))
        return std::nullopt;
    return full.string();
}

} // namespace orvanel
