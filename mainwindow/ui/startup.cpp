// The start-up sequence: settings, colour table, palette bitmaps and name list.
#include <algorithm>
#include <numeric>

#include "base/paths.h"
#include "base/ui/busycursor.h"
#include "base/ui/localtext.h"
#include "fontwarmup.h"
#include "frmcolor.h"
#include "mainwindow/palettegrid.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel {

void FrmColor::StartupSequence() {
    BusyCursor busy;
    state_.settings = ReadSettings(programFolder_);
    const SettingsValues& settings = state_.settings;
    LoadFailure failure;
    if (LoadColorTable(*state_.table, settings.ColorIncPath, &failure) == LoadResult::Abandoned) {
        loadFailure_ = failure;
        ShowPaletteHint();
        return;
    }
    loadFailure_.reset();
    state_.PaletteCount = ComputePaletteCount(state_.table->ColorCount);
    state_.CurrentPalette = ChoosePalette(
        ReadIniValue(settings.IniPath, settings.IniSection, "LastPalette"), *state_.PaletteCount);
    NormalizeComponents(*state_.table);
    LoadPaletteImages();
    ShowPaletteOfStartup();
    ListColors();
    // Selecting scrolls the list to its entry: the first step that measures text.
    ReadyTextMeasuring();
    SelectCell(1, 1);
    ShowPaletteHint();
}

void FrmColor::LoadPaletteImages() {
    int count = *state_.PaletteCount;
    for (int i = 1; i <= count; ++i) {
        if (i >= static_cast<int>(imgSamples.size())) {
            auto* element = new PaletteImage(this);
            element->setGeometry(imgSamples[0]->geometry());
            element->setFont(imgSamples[0]->font());
            element->hide();
            element->setFocusPolicy(Qt::StrongFocus);
            setTabOrder(element, lstSortName);
            connect(element, &PaletteImage::pressed, this, &FrmColor::imgSamples_MouseDown);
            imgSamples.push_back(element);
        }
        std::string name = PaletteBitmapName(i, count);
        std::optional<std::string> path = ShortPathOf(InFolder(programFolder_, name));
        if (!path) {
            imgSamples[i]->ClearPicture();
            continue;
        }
        // A file that holds no loadable image leaves the element's earlier picture.
        imgSamples[i]->LoadPicture(FromLocal(*path));
    }
    // The selection box is drawn above every palette image.
    shpBox->raise();
}

void FrmColor::ShowPaletteOfStartup() {
    imgSamples[*state_.CurrentPalette]->setVisible(true);
    for (std::size_t i = *state_.PaletteCount + 1; i < imgSamples.size(); ++i)
        imgSamples[i]->setVisible(false);
}

void FrmColor::ListColors() {
    lstSortName->clear();
    const ColorTable& table = *state_.table;
    std::vector<QString> shown(table.ColorCount + 1);
    // Folded once each: comparing folded names is the case-blind comparison, without folding
    // both names again at every step of the sort.
    std::vector<QString> folded(table.ColorCount + 1);
    std::vector<int> order(table.ColorCount);
    for (int i = 1; i <= table.ColorCount; ++i) {
        shown[i] = FromLocal(table.ColorName[i]);
        folded[i] = shown[i].toCaseFolded();
    }
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return folded[a] < folded[b]; });
    folded = {};
    QStringList rows;
    rows.reserve(table.ColorCount);
    for (int i : order)
        rows.append(shown[i]);
    listEntries_ = std::move(order);
    lstSortName->addItems(rows);
}

} // namespace orvanel
