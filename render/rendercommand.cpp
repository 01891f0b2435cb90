#include "rendercommand.h"

#include "base/paths.h"
#include "base/platformchoices.h"
#include "renderheader.h"
#include "renderini.h"
#include "table/palettebitmap.h"

namespace orvanel {

namespace {

std::optional<std::string> SettingsArgument(const std::string& programFolder) {
    // Short (8.3) paths hold no spaces and go to the renderer bare on Windows.
    if (platform::kIsWindows)
        return ShortPathOf(InFolder(programFolder, kRenderIniName));
    const std::string name = kRenderIniName;
    return platform::kRendererSettingsPathQuoted ? "\"" + name + "\"" : name;
}

} // namespace

std::optional<RenderCommand> MakeRenderCommand(const std::string& povExePath,
                                               const std::string& programFolder, PaletteLook look) {
    std::optional<std::string> program = ProgramPathOf(povExePath);
    std::optional<std::string> settings = SettingsArgument(programFolder);
    if (!program || !settings)
        return std::nullopt;
    RenderCommand command{*program, {}, programFolder};
    if (platform::kRendererTakesRenderSwitch)
        command.arguments.push_back("/RENDER");
    command.arguments.push_back(std::string("+HI") + kRenderHeaderName);
    // Plain, pixels hold the colours' own values; in the 3.7 look they are sRGB-encoded, as a
    // 3.7 scene's output is by default, named here so that no povray.ini of the user's decides.
    command.arguments.push_back(look == PaletteLook::Scene37 ? "File_Gamma=sRGB"
                                                             : "File_Gamma=1.0");
    // Without a window of its own, the renderer opens no preview either.
    if (platform::kRendererIsWatched)
        command.arguments.push_back("-D");
    command.arguments.push_back(*settings);
    return command;
}

RenderCommand ForFrameShare(RenderCommand command, FrameShare share, int threads) {
    // After the settings file, so that these options win over its lines.
    command.arguments.push_back("+SF" + std::to_string(share.first));
    command.arguments.push_back("+EF" + std::to_string(share.last));
    command.arguments.push_back("+WT" + std::to_string(threads));
    command.arguments.push_back(std::string("+O") + kRenderFolderName + "/" + kPaletteBitmapStem);
    return command;
}

} // namespace orvanel
