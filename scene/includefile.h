#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvanel {

// Where included files are looked for: the colour file's folder, then the renderer's library
// path.
struct IncludeFolders {
    std::string own;
    std::vector<std::string> library;
};

// The file an "#include" of written names: written itself when absolute, otherwise the first
// regular file of that name in the folders, in their order.
[[nodiscard]] std::optional<std::filesystem::path> FindIncludedFile(const std::string& written,
                                                                    const IncludeFolders& folders);

} // namespace orvanel
