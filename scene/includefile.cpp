/*
 * Lists the places where an included name may stand, in order of preference, and returns the first
 * that is a regular file.
 */
#include "includefile.h"

#include <system_error>

namespace orvanel {

namespace fs = std::filesystem;

std::optional<fs::path> FindIncludedFile(const std::string& written,
                                         const IncludeFolders& folders) {
    std::vector<fs::path> candidates;
    const fs::path path(written);
    if (path.is_absolute()) {
        candidates.push_back(path);
    } else {
        candidates.push_back(fs::path(folders.own.empty() ? "." : folders.own) / path);
        for (const std::string& folder : folders.library)
            candidates.push_back(fs::path(folder) / path);
    }
    for (const fs::path& candidate : candidates) {
        // With an error code passed in, a candidate that cannot be examined counts as no file
        // instead of throwing, and the next is tried.
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

} // namespace orvanel
