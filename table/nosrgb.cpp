// Built where Little CMS is not at hand: no sRGB colour is made linear.
#include "srgb.h"

namespace orvanel {

std::optional<double> SrgbToLinear(double) { return std::nullopt; }

} // namespace orvanel
