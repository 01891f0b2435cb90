#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <vector>

#include "eventlabel.h"
#include "findline.h"
#include "namelist.h"
#include "outlineshape.h"
#include "paletteimage.h"

namespace orvanel {

// The main window's controls, named as the program names them, built at their places in twips.
struct FrmColorUi {
    EventLabel* lblColorName = nullptr;
    EventLabel* lblRGB = nullptr;
    QLabel* Label2 = nullptr;
    EventLabel* lblPaletteNum = nullptr;
    // Element 0 never holds a picture; element i shows palette i.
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
    // Our own: a quiet line under the frames about the table the palettes and the list show.
    QLabel* lblTableHint = nullptr;
    // Our own: finding a name by any part of it, over the bottom of the name list.
    FindLine* findLine = nullptr;

    // Creates every control in the window, with the window's own size, title and icon.
    void Build(QWidget& window);
    // The captions the toolkit measures as they are set, and the label sized to its text: set
    // once the font configuration is read, so that start-up works on beside the reading.
    void SetMeasuredTexts(QWidget& window);
    // A new palette image element, a hidden copy of element 0 without a picture.
    PaletteImage* AddPaletteImage(QWidget& window);

private:
    void BuildPaletteHint(QWidget* parent);
    void BuildCopyFrame(QWidget* parent);
    void BuildPaletteAndIncFrames(QWidget* parent);
};

} // namespace orvanel
