#pragma once

#include <string>

namespace orvanel {

enum class RenderVerdict { Running, Finished, Failed };

// Where a render stands: palettes whose complete bitmaps are in the program folder, of those
// the table needs, and once every frame is in or its renderer has failed, the verdict and reason.
struct RenderStatus {
    int rendered = 0;
    int palettes = 0;
    RenderVerdict verdict = RenderVerdict::Running;
    std::string reason;
};

// The line under the wait box's text, with a CR before each further line.
[[nodiscard]] std::string RenderStatusText(const RenderStatus& status);

} // namespace orvanel
