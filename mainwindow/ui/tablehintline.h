#pragma once

#include <future>
#include <string>

#include "frmcolorui.h"
#include "mainwindow/sharedstate.h"
#include "mainwindow/tablehint.h"

namespace orvanel {

// The quiet line under the frames: the palettes shown were rendered from another table, or the
// load left colours of the colour file unread. Hidden when neither holds.
class TableHintLine {
public:
    TableHintLine(const std::string& programFolder, const SharedState& state, FrmColorUi& ui)
        : programFolder_(programFolder), state_(state), ui_(ui) {}

    // As a load completes: begins counting the colours it left unread beside the rest of the
    // start-up.
    void CountUnread();
    // After a completed load: takes that count (waiting for it if need be), then shows the line.
    void TableLoaded();
    // The line for the table and the palettes as they are now (after an Add, say).
    void Show();

private:
    [[nodiscard]] PaletteState Palettes() const;

    const std::string& programFolder_;
    const SharedState& state_;
    FrmColorUi& ui_;
    std::future<int> counting_;
    int unreadColors_ = 0;
};

} // namespace orvanel
