#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// The name in the program folder under which the renderer reads the colour file.
inline constexpr const char* kColorFileLinkName = "OrvanelColors.inc";

// True when the renderer can open the path as it stands in an include line: printable ASCII, no
// double quote and no backslash, which it would read as an escape.
[[nodiscard]] bool IsPlainIncludePath(std::string_view path);
// The renderer's stock colour file beside its executable, when there is one the header can name.
[[nodiscard]] std::optional<std::string> StockColorsOf(const std::string& povExePath);
// How the header names the colour file: the program folder's link to it, made afresh, or its own
// path where no link can be made and the renderer can open that; no value when the file is
// missing or cannot be named, and the table's own values stand in for its colours.
[[nodiscard]] std::optional<std::string> ColorFileInclude(const std::string& programFolder,
                                                          const std::string& colorIncPath);

// A message of the renderer's with the colour file named by its own path, which the user knows,
// where the renderer names the link to it.
[[nodiscard]] std::string NamingColorFile(std::string message, const std::string& colorIncPath);

} // namespace orvanel
