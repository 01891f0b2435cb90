/*
 * Splits an ascending list of frame numbers into runs for the renderer processes.
 */
#include "renderframes.h"

#include <algorithm>

namespace orvanel {

std::vector<FrameShare> ShareFrames(const std::vector<int>& frames, int workers) {
    const int total = static_cast<int>(frames.size());
    const int count = std::clamp(workers, 1, std::max(1, total));
    std::vector<FrameShare> shares;
    int next = 0;
    for (int k = 0; k < count && next < total; ++k) {
        // The first total % count runs take one extra: 7 frames over 3 workers give 3, 2 and 2.
        const int length = total / count + (k < total % count ? 1 : 0);
        shares.push_back({frames[next], frames[next + length - 1]});
        next += length;
    }
    return shares;
}

} // namespace orvanel
