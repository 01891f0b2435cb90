#include "srgb.h"

#include <lcms2.h>

#include <memory>

namespace orvanel {

namespace {

struct FreeCurve {
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};

// The sRGB curve as Little CMS writes it: Y = ((X + 0.055) / 1.055)^2.4 from 0.04045 on, X / 12.92
// below.
const cmsToneCurve& SrgbCurve() {
    static const std::unique_ptr<cmsToneCurve, FreeCurve> curve = [] {
        const cmsFloat64Number parameters[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
        return std::unique_ptr<cmsToneCurve, FreeCurve>(
            cmsBuildParametricToneCurve(nullptr, 4, parameters));
    }();
    return *curve;
}

} // namespace

std::optional<double> SrgbToLinear(double encoded) {
    return cmsEvalToneCurveFloat(&SrgbCurve(), static_cast<cmsFloat32Number>(encoded));
}

} // namespace orvanel
