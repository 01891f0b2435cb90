#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvanel {

// A program to start, with its argument list and its working folder.
struct RenderCommand {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;
};

// The renderer on the program folder's render settings, reading the colour file first so that
// every name in the sample include is declared. No value when the renderer's path gives none, or
// when a path holds a double quote, which would end its option early and let the rest of the
// path be read as options of the renderer's own.
[[nodiscard]] std::optional<RenderCommand> MakeRenderCommand(const std::string& povExePath,
                                                             const std::string& colorIncPath,
                                                             const std::string& programFolder);

} // namespace orvanel
