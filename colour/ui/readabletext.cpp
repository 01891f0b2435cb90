/*
 * Sets a control's background colour and picks a text colour for it in each of the palette's
 * states, by the contrast rule of ReadableTextOn.
 */
#include "readabletext.h"

#include "colour/contrast.h"

namespace orvanel {

namespace {

SwatchRgb RgbOf(QColor colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

} // namespace

void SetFixedBackground(QWidget& control, QPalette::ColorRole backgroundRole, QColor background,
                        QPalette::ColorRole textRole) {
    QPalette colours = control.palette();
    colours.setColor(backgroundRole, background);
    // The call above sets the background for all three groups at once, but each group can have its
    // own text colour, so each is checked separately.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const SwatchRgb text =
            ReadableTextOn(RgbOf(background), RgbOf(colours.color(group, textRole)));
        colours.setColor(group, textRole, QColor(text.red, text.green, text.blue));
    }
    control.setPalette(colours);
}

} // namespace orvanel
