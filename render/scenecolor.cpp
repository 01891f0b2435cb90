#include "scenecolor.h"

#include <array>
#include <charconv>

#include "colour/palettelook.h"
#include "renderheader.h"
#include "sampleinclude.h"
#include "scene/identifier.h"

namespace orvanel {

namespace {

// The index value the plain swatch shows, as the scene's number: one of 256 texts, made once,
// since the header and the sample include write three for each of up to 1700 entries.
const std::string& ComponentText(const std::string& percent) {
    static const std::array<std::string, 256> texts = [] {
        std::array<std::string, 256> made;
        for (int index = 0; index < 256; ++index)
            made[index] = SceneNumberText(static_cast<double>(index) / 255.0);
        return made;
    }();
    return texts[ShownChannel(percent, PaletteLook::Plain)];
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
    const bool seeThrough = IsSeeThrough(table, i);
    std::string text(seeThrough ? "rgbft <" : "rgb <");
    text.append(ComponentText(table.ColorRed[i]))
        .append(", ")
        .append(ComponentText(table.ColorGreen[i]))
        .append(", ")
        .append(ComponentText(table.ColorBlue[i]));
    if (seeThrough)
        text.append(", ")
            .append(SeeThroughText(table.ColorFilter[i]))
            .append(", ")
            .append(SeeThroughText(table.ColorTransmit[i]));
    return text.append(">");
}

bool NamedInScene(std::string_view name, const OtherDeclarations& declarations) {
    return IsSceneIdentifier(name) && name.size() <= kLongestSceneIdentifier &&
           !IsSampleIncludeName(name) && name != kCheckerName &&
           !declarations.notColors.contains(name);
}

} // namespace orvanel
