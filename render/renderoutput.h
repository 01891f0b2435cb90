#pragma once

#include <string>
#include <string_view>

namespace orvanel {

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

} // namespace orvanel
