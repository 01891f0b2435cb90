#include "paths.h"

#include <cstdio>
#include <filesystem>

#include "systemfile.h"

namespace orvanel {

namespace fs = std::filesystem;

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
