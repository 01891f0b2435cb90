#include "tablehintline.h"

#include "colour/palettelook.h"
#include "mainwindow/colorfileload.h"
#include "mainwindow/tablehint.h"
#include "render/palettestamp.h"

namespace orvanel {

void TableHintLine::CountUnread() { counting_ = CountUnreadColorForms(state_.settings); }

void TableHintLine::TableLoaded() {
    unreadColors_ = counting_.valid() ? counting_.get() : 0;
    Show();
}

bool TableHintLine::PalettesAreStale() const {
    if (!state_.CurrentPalette || *state_.CurrentPalette >= static_cast<int>(ui_.imgSamples.size()))
        return false;
    // Only a palette the user sees can show an earlier table.
    const PaletteImage* shown = ui_.imgSamples[*state_.CurrentPalette];
    return !shown->Picture().isNull() &&
           !PalettesShowTable(programFolder_, *state_.table, LookName(state_.settings.Look));
}

void TableHintLine::Show() {
    const std::string text = TableHintText(PalettesAreStale(), unreadColors_);
    ui_.lblTableHint->setText(QString::fromStdString(text));
    ui_.lblTableHint->setVisible(!text.empty());
}

} // namespace orvanel
