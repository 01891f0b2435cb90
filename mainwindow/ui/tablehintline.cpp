#include "tablehintline.h"

#include "base/ui/plaintooltip.h"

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

PaletteState TableHintLine::Palettes() const {
    if (!state_.CurrentPalette || *state_.CurrentPalette >= static_cast<int>(ui_.imgSamples.size()))
        return PaletteState::Current;
    // Only a palette the user sees can show an earlier table.
    const PaletteImage* shown = ui_.imgSamples[*state_.CurrentPalette];
    const PaletteLook look = state_.settings.Look;
    if (shown->Picture().isNull() ||
        PalettesShowTable(programFolder_, *state_.table, LookName(look)))
        return PaletteState::Current;
    const PaletteLook other =
        look == PaletteLook::Scene37 ? PaletteLook::Plain : PaletteLook::Scene37;
    return PalettesShowTable(programFolder_, *state_.table, LookName(other))
               ? PaletteState::OtherLook
               : PaletteState::OtherTable;
}

void TableHintLine::Show() {
    const TableHint hint = MakeTableHint(Palettes(), state_.settings.Look, unreadColors_);
    ui_.lblTableHint->setText(QString::fromStdString(hint.text));
    SetPlainToolTip(*ui_.lblTableHint, QString::fromStdString(hint.detail));
    ui_.lblTableHint->setVisible(!hint.text.empty());
}

} // namespace orvanel
