#include "includepath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/paths.h"
#include "base/platformchoices.h"
#include "colorfilelink.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Includable(std::string path) {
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
    const std::string beside = platform::kStockColorsBesideRenderer;
    if (beside.empty() || povExePath.empty())
        return std::nullopt;
    std::optional<std::string> found = ProgramPathOf(povExePath);
    std::error_code error;
    const fs::path program = fs::canonical(found.value_or(""), error);
    if (error)
        return std::nullopt;
    const fs::path stock = (program.parent_path() / beside).lexically_normal();
    if (!fs::is_regular_file(stock, error))
        return std::nullopt;
    return Includable(stock.string());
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
