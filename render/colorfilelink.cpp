#include "colorfilelink.h"

#include <filesystem>
#include <system_error>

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
    if (fs::is_symlink(fs::symlink_status(link, error)))
        fs::remove(link, error);
    if (fs::exists(fs::symlink_status(link, error)))
        return false;
    fs::create_symlink(target, link, error);
    return !error;
}

} // namespace orvanel
