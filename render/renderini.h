#pragma once

#include <string>

namespace orvanel {

inline constexpr const char* kRenderIniName = "Render.ini";

// The render settings for an animation of frames 1..finalFrame (see PaletteFrames).
[[nodiscard]] std::string RenderIniText(int finalFrame);
// Replaces the program folder's render settings; false when they cannot be written.
[[nodiscard]] bool WriteRenderIni(const std::string& programFolder, int finalFrame);

} // namespace orvanel
