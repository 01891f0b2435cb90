#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/platform.h"
#include "controls.h"
#include "mainwindow/loadfailure.h"
#include "mainwindow/sharedstate.h"

class QHelpEvent;

namespace orvanel {

class FrmAddColor;
class UpdateCycle;

// The palette browser. Its constructor runs the start-up sequence, as the load event does.
class FrmColor : public QWidget {
    Q_OBJECT
public:
    FrmColor(std::string programFolder, Platform& platform, QWidget* parent = nullptr);
    ~FrmColor() override;

    SharedState& State() { return state_; }
    FrmAddColor* AddColorDialog() const;

    void StartupSequence();
    void ListColors();
    void SelectCell(float x, float y);
    void ShowSwatch(const std::string& name);
    void ShowSelection(const std::string& name);
    void CopyToClipboard();
    void UpdateSamples();
    // False when the renderer was not started; the reason has been shown.
    bool StartRender();
    // The bytes of the name that lblColorName shows.
    const std::string& ShownColorName() const { return shownColorName_; }

    // Controls, named as the program names them.
    EventLabel* lblColorName = nullptr;
    EventLabel* lblRGB = nullptr;
    QLabel* Label2 = nullptr;
    EventLabel* lblPaletteNum = nullptr;
    std::vector<PaletteImage*> imgSamples;
    QWidget* picColor = nullptr;
    NameList* lstSortName = nullptr;
    QGroupBox* Frame6 = nullptr;
    QRadioButton* optCopyName = nullptr;
    QRadioButton* optCopyIndex = nullptr;
    QRadioButton* optCopyPercent = nullptr;
    QCheckBox* chkDeclare = nullptr;
    QPushButton* cmdCopy = nullptr;
    QGroupBox* Frame7 = nullptr;
    QPushButton* cmdEditSamples = nullptr;
    QPushButton* cmdUpdateSamples = nullptr;
    QGroupBox* Frame5 = nullptr;
    QPushButton* cmdEditInc = nullptr;
    QPushButton* cmdAddColor = nullptr;
    QPushButton* cmdEditIni = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdRenderSamples = nullptr;
    QCheckBox* chkIndex = nullptr;
    OutlineShape* shpBox = nullptr;
    OutlineShape* shpCircle = nullptr;
    // Our own: a line of text in the palette area while it shows no picture.
    QLabel* lblPaletteHint = nullptr;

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
    // Arrow keys move the selection a cell, Page Down and Page Up turn the page; false for any
    // other key.
    bool imgSamples_KeyDown(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildPaletteHint();
    void BuildCopyFrame();
    void BuildPaletteAndIncFrames();
    // The captions the toolkit measures as they are set, and the label sized to its text: set
    // once the font configuration is read, so that start-up works on beside the reading.
    void SetMeasuredTexts();
    // Text is measured only once the font configuration is read and the stand-in fonts are in.
    void ReadyTextMeasuring();
    void ConnectHandlers();
    void LoadPaletteImages();
    void ShowPaletteOfStartup();
    void SetColorName(const std::string& name);
    void OpenInEditor(const std::string& path);
    bool IsPaletteImage(const QObject* watched) const;
    void ShowCellToolTip(PaletteImage& image, const QHelpEvent& help);
    // The table entry of the cell under a point of the shown palette, in twips; no value outside
    // the grid, beyond the table or on an entry without a name.
    [[nodiscard]] std::optional<int> EntryUnder(float x, float y) const;
    void TurnPage(bool back);
    void ShowPaletteHint();

    std::string programFolder_;
    Platform& platform_;
    SharedState state_;
    std::string shownColorName_;
    // The table entry behind each row of the name list, whose texts are the names shown.
    std::vector<int> listEntries_;
    std::unique_ptr<FrmAddColor> addColor_;
    bool centred_ = false;
    // Why the last load of the colour file was abandoned; no value after a completed one.
    std::optional<LoadFailure> loadFailure_;
    // Declared last, so that the render it may be running ends first.
    std::unique_ptr<UpdateCycle> update_;
};

} // namespace orvanel
