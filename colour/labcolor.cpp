/*
 * Converts swatch colours to Lab through a Little CMS transform and measures the difference
 * between two Lab colours. The transform is built once, with the SrgbToLab object that owns it,
 * and serves every conversion until that object goes. Single colours take the same path as whole
 * spans, through Convert.
 */
#include "labcolor.h"

#include <lcms2.h>

#include <algorithm>
#include <vector>

namespace orvanel {

namespace {

void* MakeTransform() {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    void* transform = nullptr;
    // Double precision throughout: the 8-bit paths of the library interpolate in a grid.
    if (srgb && lab)
        transform = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL,
                                       INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    // A transform does not need its profiles once it is made, so both are closed here, also when
    // only one of them could be created.
    if (srgb)
        cmsCloseProfile(srgb);
    if (lab)
        cmsCloseProfile(lab);
    return transform;
}

// Three doubles in a row, the layout TYPE_RGB_DBL reads, so a vector of these goes to Little CMS
// as one buffer.
struct RgbDouble {
    double red, green, blue;
};

RgbDouble Fractions(SwatchRgb colour) {
    return {colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0};
}

} // namespace

SrgbToLab::SrgbToLab() : transform_(MakeTransform()) {}

SrgbToLab::~SrgbToLab() = default;

// The unique_ptr calls this only for a pointer that is not null, so a transform that could not be
// made is not deleted.
void SrgbToLab::Release::operator()(void* transform) const { cmsDeleteTransform(transform); }

Lab SrgbToLab::operator()(SwatchRgb colour) const {
    Lab lab;
    Convert(std::span(&colour, 1), std::span(&lab, 1));
    return lab;
}

void SrgbToLab::Convert(std::span<const SwatchRgb> colours, std::span<Lab> labs) const {
    // Without a transform the whole of labs is still written, so a caller never reads old values.
    if (!transform_) {
        std::fill(labs.begin(), labs.end(), Lab{});
        return;
    }
    std::vector<RgbDouble> input(colours.size());
    std::transform(colours.begin(), colours.end(), input.begin(), Fractions);
    std::vector<cmsCIELab> output(colours.size());
    cmsDoTransform(transform_.get(), input.data(), output.data(),
                   static_cast<cmsUInt32Number>(input.size()));
    std::transform(output.begin(), output.end(), labs.begin(), [](const cmsCIELab& lab) {
        return Lab{lab.L, lab.a, lab.b};
    });
}

double DeltaE2000(const Lab& first, const Lab& second) {
    const cmsCIELab one{first.L, first.a, first.b};
    const cmsCIELab two{second.L, second.a, second.b};
    return cmsCIE2000DeltaE(&one, &two, 1.0, 1.0, 1.0);
}

} // namespace orvanel
