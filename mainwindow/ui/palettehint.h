#pragma once

#include <optional>

#include "frmcolorui.h"
#include "mainwindow/loadfailure.h"
#include "mainwindow/sharedstate.h"

namespace orvanel {

// The quiet line in the palette area: shown while the palette area shows no picture, saying what
// to do, or why the last load of the colour file was abandoned.
void ShowPaletteHint(FrmColorUi& ui, const SharedState& state,
                     const std::optional<LoadFailure>& loadFailure);

} // namespace orvanel
