#include "colorfilelink.h"

#include <filesystem>
#include <system_error>

#include "base/filewrite.h"
#include "base/platformchoices.h"

namespace orvanel {

namespace fs = std::filesystem;

bool LinkColorFile(const std::string& programFolder, const std::string& colorIncPath) {
    std::error_code error;
    if (!platform::kColorFileLinkedIntoProgramFolder || colorIncPath.empty() ||
        !fs::is_regular_file(colorIncPath, error))
        return false;
    const fs::path target = fs::absolute(colorIncPath, error);
    const fs::path link = fs::path(programFolder) / kColorFileLinkName;
    // A regular file there may be the user's own, the colour file itself even.
    if (fs::is_regular_file(fs::symlink_status(link, error)))
        return false;
    return ReplaceWithLink(link.string(), target.string());
}

} // namespace orvanel
