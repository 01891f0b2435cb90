/*
 * Works out names for colour files that can stand in an include line, and turns the link's name in
 * messages back into the user's path. ColorFileInclude tries the link first and falls back to the
 * file's own path. That path and the stock file's both go through Includable, which gives no value
 * for a name that cannot be written plainly.
 */
#include "headerincludes.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/paths.h"
#include "base/platformchoices.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Includable(std::string path) {
    // Must come before the test, which refuses backslashes.
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!IsPlainIncludePath(path))
        return std::nullopt;
    return path;
}

// Only a link the program made is replaced: a file of the user's under that name stays.
bool LinkTo(const fs::path& target, const fs::path& link) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(link, error)))
        fs::remove(link, error);
    // symlink_status looks at the entry itself, so a link that could not be removed also counts
    // here, even one whose target is missing.
    if (fs::exists(fs::symlink_status(link, error)))
        return false;
    fs::create_symlink(target, link, error);
    return !error;
}

} // namespace

bool IsPlainIncludePath(std::string_view path) {
    // Bytes above 127 fail whether char is signed or not: negative ones fall below the space, the
    // others lie above '~'. So a name with accented letters is refused.
    return !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
        return c >= ' ' && c <= '~' && c != '"' && c != '\\';
    });
}

std::optional<std::string> StockColorsOf(const std::string& povExePath) {
    const std::string beside = platform::kStockColorsBesideRenderer;
    if (beside.empty() || povExePath.empty())
        return std::nullopt;
    std::error_code error;
    // Follows links to the real executable, since the stock file is sought from that one's folder,
    // and reports an error when the program does not exist.
    const fs::path program = fs::canonical(povExePath, error);
    if (error)
        return std::nullopt;
    const fs::path stock = (program.parent_path() / beside).lexically_normal();
    if (!fs::is_regular_file(stock, error))
        return std::nullopt;
    return Includable(stock.string());
}

std::optional<std::string> ColorFileInclude(const std::string& programFolder,
                                            const std::string& colorIncPath) {
    std::error_code error;
    if (colorIncPath.empty() || !fs::is_regular_file(colorIncPath, error))
        return std::nullopt;
    // A relative target would be resolved from the link's folder, not from the current one.
    const fs::path target = fs::absolute(colorIncPath, error);
    // The platform test comes first, so that no link is touched where none is used.
    if (platform::kColorFileLinkedIntoProgramFolder &&
        LinkTo(target, fs::path(programFolder) / kColorFileLinkName))
        return kColorFileLinkName;
    std::optional<std::string> path = ShortPathOf(target.string());
    return path ? Includable(*path) : std::nullopt;
}

std::string NamingColorFile(std::string message, const std::string& colorIncPath) {
    const std::string link = std::string("'") + kColorFileLinkName + "'";
    const std::string path = "'" + colorIncPath + "'";
    // The search goes on behind the inserted path. If the colour file's path equals the link's
    // name, searching from the same place would never end.
    for (std::size_t at = message.find(link); at != std::string::npos;
         at = message.find(link, at + path.size()))
        message.replace(at, link.size(), path);
    return message;
}

} // namespace orvanel
