#include "tablehintline.h"

#include "base/paths.h"
#include "colour/palettelook.h"
#include "mainwindow/colorfileload.h"
#include "mainwindow/tablehint.h"
#include "render/palettestamp.h"
#include "table/palettebitmap.h"

namespace orvanel {

void TableHintLine::CountUnread() { counting_ = CountUnreadColorForms(state_.settings); }

void TableHintLine::TableLoaded() {
    unreadColors_ = counting_.valid() ? counting_.get() : 0;
    Show();
}

bool TableHintLine::PalettesAreStale(const PaletteRecord& record) const {
    if (!state_.CurrentPalette || *state_.CurrentPalette >= static_cast<int>(ui_.imgSamples.size()))
        return false;
    // Only a palette the user sees can show an earlier table.
    const int palette = *state_.CurrentPalette;
    const PaletteImage* shown = ui_.imgSamples[palette];
    const ColorTable& table = *state_.table;
    return !shown->Picture().isNull() &&
           !PaletteShowsTable(record, table, palette, ComputePaletteCount(table.ColorCount),
                              LookName(state_.settings.Look));
}

void TableHintLine::Show() {
    const PaletteRecordRead read = ReadPaletteRecord(programFolder_);
    const std::string text =
        TableHintText(PalettesAreStale(read.record), unreadColors_,
                      InFolder(programFolder_, kPaletteStampName), read.problem);
    ui_.lblTableHint->setText(QString::fromStdString(text));
    ui_.lblTableHint->setVisible(!text.empty());
}

} // namespace orvanel
