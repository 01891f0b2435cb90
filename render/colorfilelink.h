#pragma once

#include <string>

namespace orvanel {

// The name in the program folder under which the renderer reads the colour file.
inline constexpr const char* kColorFileLinkName = "OrvanelColors.inc";

// Makes the program folder's link to the colour file afresh, where the platform reads the colour
// file through one: renamed over whatever stands at the name (a planted link is replaced, never
// followed), except a regular file, which may be the user's own and stays. False when no link was
// made: none is used here, the colour file is missing, or the name is taken.
[[nodiscard]] bool LinkColorFile(const std::string& programFolder, const std::string& colorIncPath);

} // namespace orvanel
