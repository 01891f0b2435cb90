/*
 * Turns file system paths into names that an include line of the scene can hold, or gives no value
 * where none will do. The stock colour file is searched for from the renderer's executable, and
 * its folder also serves as the library folder. Paths go through Includable, which settles the
 * slashes before IsPlainIncludePath judges them; the link's fixed name is returned as it is.
 */
#include "includepath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/paths.h"
#include "base/platformchoices.h"
#include "colorfilelink.h"
#include "settings/seeding.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Includable(std::string path) {
    // Must come before the check, which refuses backslashes: C:\maps\a.inc passes as
    // C:/maps/a.inc.
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!IsPlainIncludePath(path))
        return std::nullopt;
    return path;
}

} // namespace

bool IsPlainIncludePath(std::string_view path) {
    return !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
        return c >= ' ' && c <= '~' && c != '"' && c != '\\';
    });
}

std::optional<std::string> StockColorsOf(const std::string& povExePath) {
    if (!platform::kStockColorsBesideRenderer || povExePath.empty())
        return std::nullopt;
    std::optional<std::string> found = ProgramPathOf(povExePath);
    std::error_code error;
    // Resolves links, so a linked executable leads to its real folder: /opt/pov/bin/povray gives
    // /opt/pov/share below.
    const fs::path program = fs::canonical(found.value_or(""), error);
    if (error)
        return std::nullopt;
    const fs::path share = program.parent_path().parent_path() / "share";
    std::optional<std::string> stock = FindStockColorFile({share.string()});
    return stock ? Includable(*stock) : std::nullopt;
}

std::vector<std::string> RendererLibraryFolders(const std::string& povExePath) {
    std::optional<std::string> stock = StockColorsOf(povExePath);
    if (!stock)
        return {};
    return {fs::path(*stock).parent_path().string()};
}

std::optional<std::string> ColorFileInclude(const std::string& colorIncPath, bool linked) {
    std::error_code error;
    if (colorIncPath.empty() || !fs::is_regular_file(colorIncPath, error))
        return std::nullopt;
    if (linked)
        return kColorFileLinkName;
    std::optional<std::string> path = ShortPathOf(fs::absolute(colorIncPath, error).string());
    return path ? Includable(*path) : std::nullopt;
}

} // namespace orvanel
