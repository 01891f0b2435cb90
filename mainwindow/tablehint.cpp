#include "tablehint.h"

#include "settings/settings.h"

namespace orvanel {

namespace {

TableHint OtherLookHint(PaletteLook look) {
    if (look == PaletteLook::Scene37)
        return {"The palettes show the plain look: press Update to render them as in a 3.7 "
                "scene.",
                {}};
    return {"The palettes show the look of a 3.7 scene: press Update to render them plain.", {}};
}

} // namespace

TableHint MakeTableHint(PaletteState palettes, PaletteLook look, int unreadColors) {
    if (palettes == PaletteState::OtherTable)
        return {kStalePalettesHint, {}};
    if (palettes == PaletteState::OtherLook)
        return OtherLookHint(look);
    if (unreadColors <= 0)
        return {};
    const std::string count = std::to_string(unreadColors);
    const std::string colours =
        unreadColors == 1 ? " colour in another form was" : " colours in other forms were";
    return {count + colours + " not read: right-click and choose Read Every Colour Form.",
            std::string("Or set AllColorForms=1 in ") + kIniFileName + "."};
}

} // namespace orvanel
