#pragma once

#include <string>
#include <vector>

namespace orvanel {

// The folder inside the program folder where the renderer writes, so that a palette bitmap in
// the program folder is only ever replaced by a complete one.
inline constexpr const char* kRenderFolderName = "OrvanelRender";

// A run of frames one renderer process takes, first to last.
struct FrameShare {
    int first = 1;
    int last = 1;
    bool operator==(const FrameShare&) const = default;
};

// Frames 1..frames in consecutive runs, at most one per worker, their lengths differing by one
// at most.
[[nodiscard]] std::vector<FrameShare> ShareFrames(int frames, int workers);
} // namespace orvanel
