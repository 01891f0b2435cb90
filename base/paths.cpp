#include "paths.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace orvanel {

namespace fs = std::filesystem;

bool FileExists(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return true;
    return errno != ENOENT && errno != ENOTDIR;
}

std::optional<std::string> ShortPathOf(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    if (!FileExists(path)) {
        std::FILE* file = std::fopen(path.c_str(), "ab");
        if (!file)
            return std::nullopt;
        std::fclose(file);
    }
    std::error_code error;
    fs::path full = fs::absolute(fs::path(path), error).lexically_normal();
    if (error || !fs::exists(full, error))
        return std::nullopt;
    return full.string();
}

std::string CutAtNul(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

std::string InFolder(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

} // namespace orvanel
