#include "renderframes.h"

#include <algorithm>

#include "table/normalize.h"

namespace orvanel {

int FramesToRender(int colorCount) { return std::max(1, ComputePaletteCount(colorCount)); }

std::vector<FrameShare> ShareFrames(int frames, int workers) {
    const int count = std::clamp(workers, 1, std::max(1, frames));
    std::vector<FrameShare> shares;
    int first = 1;
    for (int k = 0; k < count; ++k) {
        const int length = frames / count + (k < frames % count ? 1 : 0);
        shares.push_back({first, first + length - 1});
        first += length;
    }
    return shares;
}

std::string RenderedBitmapName(int frame, int frameCount) {
    std::string number = std::to_string(frame);
    const std::size_t digits = std::to_string(frameCount).size();
    if (number.size() < digits)
        number.insert(0, digits - number.size(), '0');
    return "Colors0" + number + ".bmp";
}

} // namespace orvanel
