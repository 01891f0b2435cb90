#pragma once

#include <optional>
#include <string>
#include <vector>

#include "colour/palettelook.h"
#include "renderframes.h"

namespace orvanel {

// A program to start, with its argument list and its working folder.
struct RenderCommand {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;
};

// The renderer on the program folder's render settings, reading the program's header first.
// Every file is named relative to the program folder, its working folder, so no path of the
// user's reaches the renderer's options. No value when the setting names no program that exists;
// nothing is created for it. The look decides how the renderer encodes its pixels.
[[nodiscard]] std::optional<RenderCommand> MakeRenderCommand(const std::string& povExePath,
                                                             const std::string& programFolder,
                                                             PaletteLook look = PaletteLook::Plain);
// The command for one process of several: its share of the frames, written into the render
// folder, with its share of the machine's threads.
[[nodiscard]] RenderCommand ForFrameShare(RenderCommand command, FrameShare share, int threads);

} // namespace orvanel
