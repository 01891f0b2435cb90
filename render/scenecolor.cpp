#include "scenecolor.h"

#include <charconv>

#include "colour/palettelook.h"
#include "sampleinclude.h"
#include "scene/identifier.h"

namespace orvanel {

namespace {

std::string ComponentText(const std::string& percent) {
    // The index value the plain swatch shows.
    const int index = ShownChannel(percent, PaletteLook::Plain);
    char digits[16];
    // Fixed notation with a point whatever the locale.
    auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, static_cast<double>(index) / 255.0,
                      std::chars_format::fixed, 6);
    return error == std::errc{} ? std::string(digits, end) : std::string("0");
}

} // namespace

std::string SceneColorText(const ColorTable& table, int i) {
    return "rgb <" + ComponentText(table.ColorRed[i]) + ", " + ComponentText(table.ColorGreen[i]) +
           ", " + ComponentText(table.ColorBlue[i]) + ">";
}

bool NamedInScene(std::string_view name, const OtherDeclarations& declarations) {
    return IsSceneIdentifier(name) && name.size() <= kLongestSceneIdentifier &&
           !IsSampleIncludeName(name) && !declarations.notColors.contains(name);
}

} // namespace orvanel
