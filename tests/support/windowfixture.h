#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QPoint>
#include <QString>

#include <memory>
#include <string>

#include "mainwindow/ui/frmcolor.h"
#include "support/recordingplatform.h"
#include "support/tempfolder.h"
#include "support/windowseam.h"

namespace orvanel::test {

// A program folder of its own, a recording platform and the real main window over them.
class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    void TearDown() override;

    // Writes the colour file and settings that name it (and the renderer, and LastPalette).
    void WriteColorFile(std::string_view text, const std::string& lastPalette = "");
    // A palette bitmap of 245 x 245 pixels in one colour.
    void WriteBitmap(const std::string& name, QColor color) const;
    FrmColor& Start();

    // A press at a pixel of the shown palette image, of the palette number label.
    void PressPalette(QPoint pixel);
    void PressPaletteNumber(Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void ClickComponentText();
    // A key as a person types it: to the window, which hands it to the control given the focus.
    void TypeKey(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::string Shown() const;
    std::string ListSelection() const;
    int VisiblePalette() const;
    // The cell the selection box lies on, as (column, row).
    QPoint BoxCell() const;
    // The tooltip for a hover at a pixel of the shown palette image, empty when none shows.
    QString ToolTipAt(QPoint pixel);

    TempFolder folder;
    RecordingPlatform platform;
    std::string colorInc;
    std::string povExe;
    std::unique_ptr<FrmColor> window;
};

// A record saying every palette's bitmap in the folder shows the table in that look, as an
// Update that rendered them leaves it.
void RecordPalettesOf(const std::string& folder, const ColorTable& table,
                      std::string_view look = "");

// POV-Ray as PATH finds it; empty where it is not installed.
std::string InstalledRenderer();

// A window test on the real renderer, which POV-Ray's watched, windowless run makes possible:
// skipped where the renderer shows its own window or is not installed; povExe names it.
class RendererTest : public WindowTest {
protected:
    void SetUp() override;
};

} // namespace orvanel::test
