/*
 * Cuts a run of frames into consecutive shares for the renderer processes.
 */
#include "renderframes.h"

#include <algorithm>

namespace orvanel {

std::vector<FrameShare> ShareFrames(int frames, int workers) {
    const int count = std::clamp(workers, 1, std::max(1, frames));
    std::vector<FrameShare> shares;
    int first = 1;
    for (int k = 0; k < count; ++k) {
        // The first shares take the remainder: 10 frames for 4 workers give 1-3, 4-6, 7-8 and
        // 9-10.
        const int length = frames / count + (k < frames % count ? 1 : 0);
        shares.push_back({first, first + length - 1});
        first += length;
    }
    return shares;
}

} // namespace orvanel
