/*
 * Sets the hint's text and shows it exactly when the current palette has no visible picture. A
 * load failure takes precedence over the advice to press Update.
 */
#include "palettehint.h"

#include "base/ui/localtext.h"

namespace orvanel {

void ShowPaletteHint(FrmColorUi& ui, const SharedState& state,
                     const std::optional<LoadFailure>& loadFailure) {
    const PaletteImage* shown = nullptr;
    if (state.CurrentPalette && *state.CurrentPalette < static_cast<int>(ui.imgSamples.size()))
        shown = ui.imgSamples[*state.CurrentPalette];
    const QWidget* window = ui.lblPaletteHint->parentWidget();
    // isVisibleTo also answers before the window itself is shown. Picture() may decode a file, so
    // it is asked last, for a visible image only.
    bool pictured = shown && shown->isVisibleTo(window) && !shown->Picture().isNull();
    if (loadFailure && !pictured) {
        ui.lblPaletteHint->setText(
            FromLocal(LoadFailureText(*loadFailure, state.settings.ColorIncPath)));
    } else {
        ui.lblPaletteHint->setText(
            QStringLiteral("No palette pictures yet: press Update to render them."));
    }
    ui.lblPaletteHint->setVisible(!pictured);
}

} // namespace orvanel
