#pragma once

#include <string>

namespace orvanel {

inline constexpr const char* kRenderIniName = "Render.ini";

// Frames asked of the renderer: one per palette, and never fewer than two, since the renderer
// numbers its output files only for an animation, with as many digits as the final frame has.
[[nodiscard]] int FrameCount(int colorCount);
[[nodiscard]] std::string RenderIniText(int frameCount);
// Replaces the program folder's render settings; false when they cannot be written.
[[nodiscard]] bool WriteRenderIni(const std::string& programFolder, int frameCount);

} // namespace orvanel
