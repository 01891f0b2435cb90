#pragma once

#include <QPointF>
#include <QWidget>

#include <functional>

#include <memory>
#include <optional>
#include <string>

#include "base/platform.h"
#include "colormenu.h"
#include "colour/colorlikeness.h"
#include "frmcolorui.h"
#include "mainwindow/colorfileload.h"
#include "mainwindow/loadfailure.h"
#include "mainwindow/sharedstate.h"
#include "paletteselection.h"
#include "tablehintline.h"

class QContextMenuEvent;
class QHelpEvent;

namespace orvanel {

class FrmAddColor;
class FrmColorMaps;
class PaletteExchange;
class UpdateCycle;

// The palette browser. Its constructor runs the start-up sequence, as the load event does.
class FrmColor : public QWidget {
    Q_OBJECT
public:
    FrmColor(std::string programFolder, Platform& platform, QWidget* parent = nullptr);
    ~FrmColor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Tests reach the controls and the state through this seam.
    friend struct WindowSeam;

    // Reads ahead what the colour file declares besides its colours, for the next Update.
    void ReadDeclarationsSoon();
    void StartupSequence();
    void ListColors();
    void CopyToClipboard();

    void cmdEditIni_Click();
    void cmdEditInc_Click();
    void cmdEditSamples_Click();
    void cmdCancel_Click();
    void cmdCopy_Click();
    void cmdAddColor_Click();
    void cmdUpdateSamples_Click();
    void cmdRenderSamples_Click();
    void lstSortName_Click();
    void lblPaletteNum_Change();
    void lblPaletteNum_MouseDown(Qt::KeyboardModifiers modifiers);
    void lblRGB_Click();
    void chkIndex_Click();
    void imgSamples_MouseDown(QPointF pixels);

    // Text is measured only once the font configuration is read and the stand-in fonts are in.
    void ReadyTextMeasuring();
    void ConnectHandlers();
    void LoadPaletteImages();
    void ShowPaletteOfStartup();
    void OpenInEditor(const std::string& path);
    bool IsPaletteImage(const QObject* watched) const;
    void ShowCellToolTip(PaletteImage& image, const QHelpEvent& help);
    // The colour menu for a context-menu event on a swatch, the name list or picColor; false
    // for any other control.
    bool OpenColorMenu(const QObject* watched, const QContextMenuEvent& event);
    // The colour menu of the focused control, for the keys that ask for it.
    bool OpenColorMenuByKey();
    // Where a menu asked for by key opens: at the selected row, cell or the swatch.
    [[nodiscard]] QPoint KeyboardMenuPoint(const QObject* watched) const;
    [[nodiscard]] std::vector<ColorMenuSection> ColorMenuSections();
    void ApplyPaletteLook(bool scene37);
    // Our own: the colour maps window, made on first use.
    void OpenColorMaps();
    // Runs a reload of the table, which ends on the first cell of the palette it shows, then
    // selects again the colour that was selected, by its name, where the table still holds it.
    void KeepingSelection(const std::function<void()>& reload);
    // How the window and its own kinds of control show in the accessibility tree.
    static void ShowSeenControlsOnly();
    // The window's position, kept in the settings file for the next start.
    void KeepWindowPosition();
    // Opens the README's help in the desktop's viewer, or says where it is.
    void ShowHelp();

    std::string programFolder_;
    Platform& platform_;
    SharedState state_;
    FrmColorUi ui_;
    PaletteSelection selection_{state_, ui_};
    TableHintLine tableHint_{programFolder_, state_, ui_};
    // Built in order each time the colour menu opens.
    std::vector<ColorMenuSection> colorMenuSections_;
    // The table's colours as the Similar Colours section compares them.
    ColorLikeness likeness_;
    std::unique_ptr<FrmAddColor> addColor_;
    std::unique_ptr<FrmColorMaps> colorMaps_;
    std::unique_ptr<PaletteExchange> exchange_;
    // Placed at its first showing only: where it was kept, or centred.
    bool placed_ = false;
    // Kept once, as the window closes.
    bool positionKept_ = false;
    // Why the last load of the colour file was abandoned; no value after a completed one.
    std::optional<LoadFailure> loadFailure_;
    ColorFileMemo colorFileMemo_;
    // Declared last, so that the render it may be running ends first.
    std::unique_ptr<UpdateCycle> update_;
};

} // namespace orvanel
