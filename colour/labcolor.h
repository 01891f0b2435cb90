#pragma once

#include <memory>
#include <span>

#include "swatchcolor.h"

namespace orvanel {

// A colour in CIE L*a*b*, relative to the D50 white of colour profiles.
struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// Index values read as sRGB and converted to Lab by Little CMS.
class SrgbToLab {
public:
    SrgbToLab();
    ~SrgbToLab();
    SrgbToLab(const SrgbToLab&) = delete;
    SrgbToLab& operator=(const SrgbToLab&) = delete;

    // False when Little CMS could not make the conversion; every colour then reads as black.
    [[nodiscard]] bool Ready() const { return transform_ != nullptr; }
    [[nodiscard]] Lab operator()(SwatchRgb colour) const;
    // The colours in one call, each written at the same place of labs (as many as colours).
    void Convert(std::span<const SwatchRgb> colours, std::span<Lab> labs) const;

private:
    struct Release {
        void operator()(void* transform) const;
    };
    std::unique_ptr<void, Release> transform_;
};

// The CIEDE2000 colour difference, with the weights of the formula's reference conditions.
[[nodiscard]] double DeltaE2000(const Lab& first, const Lab& second);

} // namespace orvanel
