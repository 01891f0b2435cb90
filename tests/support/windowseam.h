#pragma once

#include <string>

#include "addcolor/ui/frmaddcolor.h"
#include "mainwindow/ui/frmcolor.h"
#include "mainwindow/ui/paletteexchange.h"

namespace orvanel {

// The tests' one way into the windows: their controls, the shared state and the steps a test runs
// on its own.
struct WindowSeam {
    static FrmColorUi& Ui(FrmColor& window) { return window.ui_; }
    static const FrmColorUi& Ui(const FrmColor& window) { return window.ui_; }
    static FrmAddColorUi& Ui(FrmAddColor& dialog) { return dialog.ui_; }
    static const FrmAddColorUi& Ui(const FrmAddColor& dialog) { return dialog.ui_; }
    static PickButton& Pick(FrmAddColor& dialog) { return *dialog.pick_; }
    static HsvBoxes& Hsv(FrmAddColor& dialog) { return *dialog.hsv_; }
    static SharedState& State(FrmColor& window) { return window.state_; }
    static FrmAddColor* AddColorDialog(const FrmColor& window) { return window.addColor_.get(); }
    static PaletteExchange& Exchange(FrmColor& window) { return *window.exchange_; }
    static const std::string& ShownColorName(const FrmColor& window) {
        return window.selection_.ShownColorName();
    }
    static void StartupSequence(FrmColor& window) { window.StartupSequence(); }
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
inline const std::string& ShownColorName(const FrmColor& window) {
    return WindowSeam::ShownColorName(window);
}
inline void RunStartupSequence(FrmColor& window) { WindowSeam::StartupSequence(window); }

} // namespace test
} // namespace orvanel
