#include "rendercommand.h"

#include <filesystem>
#include <system_error>

#include "renderini.h"
#include "settings/paths.h"
#include "settings/platformchoices.h"

namespace orvanel {

namespace {

// The renderer splits every argument into options itself, so a path with spaces goes in quotes
// inside its argument.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string HeaderIncludeOption(const std::string& colorIncPath) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(colorIncPath, error);
    return "+HI" + Quoted(error ? colorIncPath : absolute.string());
}

std::string SettingsArgument(const std::string& settingsPath) {
    return platform::kRendererSettingsPathQuoted ? Quoted(settingsPath) : settingsPath;
}

} // namespace

std::optional<RenderCommand> MakeRenderCommand(const std::string& povExePath,
                                               const std::string& colorIncPath,
                                               const std::string& programFolder) {
    if (colorIncPath.find('"') != std::string::npos || programFolder.find('"') != std::string::npos)
        return std::nullopt;
    std::optional<std::string> program = ShortPathOf(povExePath);
    std::optional<std::string> settings = ShortPathOf(InFolder(programFolder, kRenderIniName));
    if (!program || !settings)
        return std::nullopt;
    RenderCommand command{*program, {}, programFolder};
    if (platform::kRendererTakesRenderSwitch)
        command.arguments.push_back("/RENDER");
    command.arguments.push_back(HeaderIncludeOption(colorIncPath));
    // Pixels hold the colours' own values, and no preview window opens.
    command.arguments.push_back("File_Gamma=1.0");
    command.arguments.push_back("-D");
    command.arguments.push_back(SettingsArgument(*settings));
    return command;
}

} // namespace orvanel
