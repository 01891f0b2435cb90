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

// The frames (ascending) in consecutive runs, at most one per worker, each taking as many of them
// as the next, give or take one. A run takes the frames between its own as well, since a
// renderer process renders a run of frames.
[[nodiscard]] std::vector<FrameShare> ShareFrames(const std::vector<int>& frames, int workers);
} // namespace orvanel
