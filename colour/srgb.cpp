#include "srgb.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvanel {

namespace {

struct FreeCurve {
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};
using Curve = std::unique_ptr<cmsToneCurve, FreeCurve>;

// The sRGB curve as Little CMS writes it (parametric type 4): Y = ((X + 0.055) / 1.055)^2.4 from
// 0.04045 on, X / 12.92 below.
const cmsToneCurve& DecodingCurve() {
    static const Curve curve = [] {
        const cmsFloat64Number parameters[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
        return Curve(cmsBuildParametricToneCurve(nullptr, 4, parameters));
    }();
    return *curve;
}

// Its own inverse, exact rather than sampled.
const cmsToneCurve& EncodingCurve() {
    static const Curve curve(cmsReverseToneCurve(&DecodingCurve()));
    return *curve;
}

} // namespace

double SrgbToLinear(double encoded) {
    // The renderer's own arithmetic, in single precision throughout: its values differ from the
    // exact curve's in the eighth digit, and a scene's colour is what it computes.
    const float x = static_cast<float>(encoded);
    if (x < 0.04045f)
        return x / 12.92f;
    return powf((x + 0.055f) / 1.055f, 2.4f);
}

double LinearToSrgb(double linear) {
    // NaN goes to 0 with everything below.
    const auto clamped = static_cast<cmsFloat32Number>(linear > 0 ? std::min(linear, 1.0) : 0.0);
    return std::clamp(static_cast<double>(cmsEvalToneCurveFloat(&EncodingCurve(), clamped)), 0.0,
                      1.0);
}

} // namespace orvanel
