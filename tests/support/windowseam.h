/*
 * Lets tests reach members that belong to the windows themselves. WindowSeam touches those members
 * in static methods, and the free functions in namespace test forward to it, so a test can write
 * Ui(window) for either kind of window. What comes back is a reference or plain pointer into the
 * window, not a copy, so it must not outlive the window or dialog it came from. RunStartupSequence
 * adds an order of steps: it starts the sequence, then turns the event loop until the count of
 * unread colours has ended.
 */
#pragma once

#include <QCoreApplication>

#include <chrono>
#include <string>
#include <thread>

#include "addcolor/ui/frmaddcolor.h"
#include "mainwindow/ui/frmcolor.h"
#include "mainwindow/ui/frmcolormaps.h"
#include "mainwindow/ui/newmapdialog.h"
#include "mainwindow/ui/paletteexchange.h"
#include "render/ui/stripsjob.h"

namespace orvanel {

// The tests' one way into the windows: their controls, the shared state and the steps a test runs
// on its own.
struct WindowSeam {
    static FrmColorUi& Ui(FrmColor& window) { return window.ui_; }
    static const FrmColorUi& Ui(const FrmColor& window) { return window.ui_; }
    static FrmAddColorUi& Ui(FrmAddColor& dialog) { return dialog.ui_; }
    static const FrmAddColorUi& Ui(const FrmAddColor& dialog) { return dialog.ui_; }
    // Pick, Hsv and Exchange dereference their member at once, so it must already be set when they
    // are called.
    static PickButton& Pick(FrmAddColor& dialog) { return *dialog.pick_; }
    static HsvBoxes& Hsv(FrmAddColor& dialog) { return *dialog.hsv_; }
    static SharedState& State(FrmColor& window) { return window.state_; }
    // get() leaves ownership with the window and gives null while the member holds nothing, so a
    // test checks the pointer before using it.
    static FrmAddColor* AddColorDialog(const FrmColor& window) { return window.addColor_.get(); }
    static FrmColorMaps* ColorMapsWindow(const FrmColor& window) { return window.colorMaps_.get(); }
    static NewMapDialog* NewMap(FrmColorMaps& maps) { return maps.newMap_.get(); }
    static StripsJob* Strips(FrmColorMaps& maps) { return maps.job_.get(); }
    static PaletteExchange& Exchange(FrmColor& window) { return *window.exchange_; }
    static const std::string& ShownColorName(const FrmColor& window) {
        return window.selection_.ShownColorName();
    }
    static void StartupSequence(FrmColor& window) { window.StartupSequence(); }
    static bool CountingUnread(const FrmColor& window) { return window.tableHint_.Counting(); }
    static void OpenColorMaps(FrmColor& window) { window.OpenColorMaps(); }
};

namespace test {

inline FrmColorUi& Ui(FrmColor& window) { return WindowSeam::Ui(window); }
inline const FrmColorUi& Ui(const FrmColor& window) { return WindowSeam::Ui(window); }
inline FrmAddColorUi& Ui(FrmAddColor& dialog) { return WindowSeam::Ui(dialog); }
inline const FrmAddColorUi& Ui(const FrmAddColor& dialog) { return WindowSeam::Ui(dialog); }
inline PickButton& Pick(FrmAddColor& dialog) { return WindowSeam::Pick(dialog); }
inline HsvBoxes& Hsv(FrmAddColor& dialog) { return WindowSeam::Hsv(dialog); }
inline PaletteExchange& Exchange(FrmColor& window) { return WindowSeam::Exchange(window); }
inline SharedState& State(FrmColor& window) { return WindowSeam::State(window); }
inline FrmAddColor* AddColorDialog(const FrmColor& window) {
    return WindowSeam::AddColorDialog(window);
}
inline FrmColorMaps* ColorMapsWindow(const FrmColor& window) {
    return WindowSeam::ColorMapsWindow(window);
}
inline NewMapDialog* NewMap(FrmColorMaps& maps) { return WindowSeam::NewMap(maps); }
inline StripsJob* Strips(FrmColorMaps& maps) { return WindowSeam::Strips(maps); }
inline const std::string& ShownColorName(const FrmColor& window) {
    return WindowSeam::ShownColorName(window);
}
// Until the count of the colours the load left unread has come into the quiet line.
inline void AwaitUnreadCount(FrmColor& window) {
    // The wait ends when Counting() turns false. Events are handled here because no other event
    // loop runs while a test waits, and the short sleep keeps the loop from taking a whole
    // processor.
    while (WindowSeam::CountingUnread(window)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
// The start-up sequence, with the count it begins come in.
inline void RunStartupSequence(FrmColor& window) {
    // The sequence has to come first: it begins the count, and waiting before it would look at the
    // state of an earlier load.
    WindowSeam::StartupSequence(window);
    AwaitUnreadCount(window);
}
inline void OpenColorMaps(FrmColor& window) { WindowSeam::OpenColorMaps(window); }

} // namespace test
} // namespace orvanel
