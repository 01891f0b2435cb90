#pragma once

#include <QMenu>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

#include "base/platform.h"
#include "table/colortable.h"

namespace orvanel {

// What the palette actions need of the main window, which outlives them.
struct PaletteExchangeHost {
    ColorTable& table;
    const std::string& colorIncPath;
    // The renderer as the settings name it, whose include folders the colour file's includes are
    // looked for in.
    const std::string& povExePath;
    const std::string& programFolder;
    Platform& platform;
    // The window the file dialogs belong to.
    QWidget& window;
    // Refills the main window's name list after an import.
    std::function<void()> listColors;
};

// Trading palettes with paint programs: the table written as a GIMP palette, and a GIMP
// palette's colours added to the colour file.
class PaletteExchange {
public:
    enum class Direction { Export, Import };
    // The file to write or read, chosen in a file dialog; empty when the user cancelled. Tests
    // stand in their own.
    using ChoosePath = std::function<QString(Direction direction)>;

    explicit PaletteExchange(PaletteExchangeHost host);

    // "Export as GIMP Palette…" and "Import GIMP Palette…", added to the menu (the colour menu's
    // last section).
    void AddActions(QMenu& menu);
    void Export();
    void Import();

    ChoosePath choosePath;

private:
    QString ChooseInDialog(Direction direction) const;

    PaletteExchangeHost host_;
};

} // namespace orvanel
