#include "editorpath.h"

#include <filesystem>
#include <system_error>

namespace orvanel {

std::string EditorPath(const std::string& path) {
    if (path.empty())
        return path;
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // Without a current folder to resolve against, "./" keeps a relative path from reading as an
    // option.
    return error ? (std::filesystem::path(".") / path).string() : absolute.string();
}

} // namespace orvanel
