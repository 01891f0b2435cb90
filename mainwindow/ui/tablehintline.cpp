#include "tablehintline.h"

#include <algorithm>
#include <chrono>

#include "base/paths.h"
#include "colour/palettelook.h"
#include "mainwindow/colorfileload.h"
#include "mainwindow/tablehint.h"
#include "table/palettebitmap.h"

namespace orvanel {

namespace {

// How often the window looks whether the count has come in: soon enough to seem at once.
constexpr int kCountCheckMs = 5;

bool Ready(const std::future<int>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

TableHintLine::TableHintLine(const std::string& programFolder, const SharedState& state,
                             FrmColorUi& ui)
    : programFolder_(programFolder), state_(state), ui_(ui) {
    countCheck_.setInterval(kCountCheckMs);
    QObject::connect(&countCheck_, &QTimer::timeout, [this] { TakeCount(); });
}

void TableHintLine::CountUnread() {
    // A count still running is not waited for: it is left to end, and its number unused.
    if (counting_.valid() && !Ready(counting_))
        superseded_.push_back(std::move(counting_));
    counting_ = CountUnreadColorForms(state_.settings);
    countCheck_.start();
}

void TableHintLine::TableLoaded() {
    if (counting_.valid() && Ready(counting_))
        unreadColors_ = counting_.get();
    Show();
}

void TableHintLine::TakeCount() {
    std::erase_if(superseded_, [](const std::future<int>& f) { return Ready(f); });
    if (counting_.valid() && !Ready(counting_))
        return;
    if (superseded_.empty())
        countCheck_.stop();
    if (!counting_.valid())
        return;
    unreadColors_ = counting_.get();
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
