#pragma once

#include <string>
#include <string_view>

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

// How many frames of its share a renderer process has begun, read from what it printed so far
// ("Rendering frame k of n", counted within the share). Every frame before the last one begun is
// complete.
[[nodiscard]] int FramesBegun(std::string_view output);
// How many frames of its share a renderer process has printed the statistics of. It prints them
// as it writes the frame's bitmap, which may still be a moment from complete.
[[nodiscard]] int FramesWritten(std::string_view output);
// The renderer's own reason for a failed render: the lines of its error message, from the line
// that names the file and line up to its closing "Render failed", or its last lines when it
// printed no such message; a line the renderer wrapped is joined again.
[[nodiscard]] std::string FailureReason(std::string_view output);

// A message of the renderer's with the colour file named by its own path, which the user knows,
// where the renderer names the program folder's link to it.
[[nodiscard]] std::string NamingColorFile(std::string message, const std::string& colorIncPath);

} // namespace orvanel
