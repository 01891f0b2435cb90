#pragma once

#include <QTimer>

#include <future>
#include <string>
#include <vector>

#include "frmcolorui.h"
#include "mainwindow/sharedstate.h"
#include "mainwindow/tablehint.h"
#include "render/palettestamp.h"
#include "scene/colorforms.h"

namespace orvanel {

// The quiet line under the frames: the palettes' record cannot be read, the palettes shown were
// rendered from another table or in the other look, or the load left colours of the colour file
// unread. Hidden when none holds.
class TableHintLine {
public:
    TableHintLine(const std::string& programFolder, const SharedState& state, FrmColorUi& ui);

    // As a load completes: begins counting the colours it left unread, on a thread of its own;
    // the line takes the count when it comes, so nothing waits for it. A file as it was when
    // last counted, with the same renderer, is not counted again.
    void CountUnread(bool fileAsRead);
    // After a completed load: shows the line, with the latest count taken.
    void TableLoaded();
    // The line for the table and the palettes as they are now (after an Add, say).
    void Show();
    // True while a count is still to come in.
    [[nodiscard]] bool Counting() const { return counting_.valid(); }

private:
    [[nodiscard]] PaletteState Palettes(const PaletteRecord& record) const;
    void TakeCount();

    const std::string& programFolder_;
    const SharedState& state_;
    FrmColorUi& ui_;
    std::future<UnreadColors> counting_;
    // Counts of earlier loads still running, dropped as they end; each ends by itself.
    std::vector<std::future<UnreadColors>> superseded_;
    QTimer countCheck_;
    UnreadColors unreadColors_;
    // The colour file and renderer of the last count begun.
    std::string countedFile_;
    std::string countedRenderer_;
};

} // namespace orvanel
