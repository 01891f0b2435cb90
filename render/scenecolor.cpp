#include "scenecolor.h"

#include <charconv>

#include "colour/palettelook.h"
#include "renderheader.h"
#include "sampleinclude.h"
#include "scene/identifier.h"

namespace orvanel {

namespace {

std::string ComponentText(const std::string& percent) {
    // The index value the plain swatch shows.
    const int index = ShownChannel(percent, PaletteLook::Plain);
    return SceneNumberText(static_cast<double>(index) / 255.0);
}

// Filter and transmit as the window blends them: the numbers themselves.
std::string SeeThroughText(float value) { return SceneNumberText(value); }

} // namespace

std::string SceneNumberText(double value) {
    char digits[64];
    auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6);
    return error == std::errc{} ? std::string(digits, end) : std::string("0");
}

std::string SceneColorText(const ColorTable& table, int i) {
    const std::string rgb = ComponentText(table.ColorRed[i]) + ", " +
                            ComponentText(table.ColorGreen[i]) + ", " +
                            ComponentText(table.ColorBlue[i]);
    if (!IsSeeThrough(table, i))
        return "rgb <" + rgb + ">";
    return "rgbft <" + rgb + ", " + SeeThroughText(table.ColorFilter[i]) + ", " +
           SeeThroughText(table.ColorTransmit[i]) + ">";
}

bool NamedInScene(std::string_view name, const OtherDeclarations& declarations) {
    return IsSceneIdentifier(name) && name.size() <= kLongestSceneIdentifier &&
           !IsSampleIncludeName(name) && name != kCheckerName &&
           !declarations.notColors.contains(name);
}

} // namespace orvanel
