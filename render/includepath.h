#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// True when the renderer can open the path as it stands in an include line: printable ASCII, no
// double quote and no backslash, which it would read as an escape.
[[nodiscard]] bool IsPlainIncludePath(std::string_view path);
// The renderer's stock colour file in the share folder beside its executable's folder, found as
// the seeding finds it, when there is one the header can name.
[[nodiscard]] std::optional<std::string> StockColorsOf(const std::string& povExePath);
// The folders the renderer looks for included files in, after the scene's own: that of its
// stock colour file; none where that is not found.
[[nodiscard]] std::vector<std::string> RendererLibraryFolders(const std::string& povExePath);
// How the header names the colour file: by the program folder's link to it when that was made
// (linked), else by its own path where the renderer can open that; no value when the file is
// missing or cannot be named, and the table's own values stand in for its colours.
[[nodiscard]] std::optional<std::string> ColorFileInclude(const std::string& colorIncPath,
                                                          bool linked);

} // namespace orvanel
