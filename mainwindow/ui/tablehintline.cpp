#include "tablehintline.h"

#include <algorithm>
#include <chrono>

#include "base/paths.h"
#include "base/ui/plaintooltip.h"
#include "colour/palettelook.h"
#include "mainwindow/colorfileload.h"
#include "table/palettebitmap.h"

namespace orvanel {

namespace {

// How often the window looks whether the count has come in: soon enough to seem at once.
constexpr int kCountCheckMs = 5;

bool Ready(const std::future<UnreadColors>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

TableHintLine::TableHintLine(const std::string& programFolder, const SharedState& state,
                             FrmColorUi& ui)
    : programFolder_(programFolder), state_(state), ui_(ui) {
    countCheck_.setInterval(kCountCheckMs);
    QObject::connect(&countCheck_, &QTimer::timeout, [this] { TakeCount(); });
}

void TableHintLine::CountUnread(bool fileAsRead) {
    const SettingsValues& settings = state_.settings;
    // Every Update loads the file twice: a count of the file as it stands is running or taken,
    // and a second one would only take the cores the renderers are starting on.
    if (fileAsRead && !settings.AllColorForms && countedFile_ == settings.ColorIncPath &&
        countedRenderer_ == settings.PovExePath)
        return;
    countedFile_ = settings.AllColorForms ? std::string() : settings.ColorIncPath;
    countedRenderer_ = settings.PovExePath;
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
    std::erase_if(superseded_, [](const std::future<UnreadColors>& f) { return Ready(f); });
    if (counting_.valid() && !Ready(counting_))
        return;
    if (superseded_.empty())
        countCheck_.stop();
    if (!counting_.valid())
        return;
    unreadColors_ = counting_.get();
    Show();
}

PaletteState TableHintLine::Palettes(const PaletteRecord& record) const {
    if (!state_.CurrentPalette || *state_.CurrentPalette >= static_cast<int>(ui_.imgSamples.size()))
        return PaletteState::Current;
    // Only a palette the user sees can show an earlier table.
    const int palette = *state_.CurrentPalette;
    const PaletteImage* shown = ui_.imgSamples[palette];
    const ColorTable& table = *state_.table;
    const int count = ComputePaletteCount(table.ColorCount);
    const PaletteLook look = state_.settings.Look;
    if (shown->Picture().isNull() ||
        PaletteShowsTable(record, table, palette, count, LookName(look)))
        return PaletteState::Current;
    const PaletteLook other =
        look == PaletteLook::Scene37 ? PaletteLook::Plain : PaletteLook::Scene37;
    return PaletteShowsTable(record, table, palette, count, LookName(other))
               ? PaletteState::OtherLook
               : PaletteState::OtherTable;
}

void TableHintLine::Show() {
    const PaletteRecordRead read = ReadPaletteRecord(programFolder_);
    const TableHint hint = MakeTableHint(Palettes(read.record), state_.settings.Look, unreadColors_,
                                         InFolder(programFolder_, kPaletteStampName), read.problem);
    ui_.lblTableHint->setText(QString::fromStdString(hint.text));
    SetPlainToolTip(*ui_.lblTableHint, QString::fromStdString(hint.detail));
    ui_.lblTableHint->setVisible(!hint.text.empty());
}

} // namespace orvanel
