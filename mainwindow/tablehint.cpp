/*
 * Picks the hint line's text; stale palettes come first, so unread colours are mentioned only when
 * stalePalettes is false.
 */
#include "tablehint.h"

#include "settings/settings.h"

namespace orvanel {

std::string TableHintText(bool stalePalettes, int unreadColors) {
    if (stalePalettes)
        return kStalePalettesHint;
    if (unreadColors <= 0)
        return {};
    const std::string count = std::to_string(unreadColors);
    // The verb changes with the noun, so both sit in one phrase.
    const std::string colours =
        unreadColors == 1 ? " colour in another form was" : " colours in other forms were";
    return count + colours + " not read: set AllColorForms=1 in " + kIniFileName + " to read them.";
}

} // namespace orvanel
