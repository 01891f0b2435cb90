#pragma once

#include <QObject>
#include <QPoint>

#include "mainwindow/sharedstate.h"
#include "namelist.h"
#include "paletteselection.h"
#include "table/colorlikeness.h"

namespace orvanel {

// The name list's context menu, for the entry under the pointer or, from the keyboard, the
// selected one: its similar colours, choosing one selects it.
class NameListMenu : public QObject {
    Q_OBJECT
public:
    NameListMenu(NameList& list, const SharedState& state, PaletteSelection& selection);

private:
    void Open(QPoint position);

    NameList& list_;
    const SharedState& state_;
    PaletteSelection& selection_;
    ColorLikeness likeness_;
};

} // namespace orvanel
