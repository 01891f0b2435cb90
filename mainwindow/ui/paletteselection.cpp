/*
 * Turns a click, a list row, a page turn or a key into one selected table entry and brings the
 * widgets in line with it. Points, page turns and arrow keys meet in SelectCell, which finds the
 * entry through EntryUnder; list rows come in through SelectListEntry. Both paths pass the entry's
 * name to ShowSwatch and ShowSelection, and the latter writes CurrentIndex, CurrentPalette and the
 * labels. List rows are translated to table indexes by position in listEntries_, so that vector
 * has to match the list's order before any row is used.
 */
#include "paletteselection.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <algorithm>

#include "base/ui/localtext.h"
#include "base/ui/twips.h"
#include "colour/palettelook.h"
#include "colour/seethrough.h"
#include "mainwindow/copytext.h"
#include "mainwindow/palettegrid.h"
#include "table/conversions.h"
#include "table/findcolor.h"

namespace orvanel {

namespace {

// Twips, like the points the cells are hit with: the box's place for the first cell, and the
// distance from one cell to the next. They become pixels only when the box is moved.
constexpr int kImageLeft = 100;
constexpr int kImageTop = 640;
constexpr int kBoxStep = 300;

QColor ToQColor(SwatchRgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The swatch as the palette cell shows it: a colour with filter or transmit over the checker,
// its top-left square light, an opaque one plain.
QBrush SwatchBrush(const ColorTable& table, int index, PaletteLook look) {
    const CheckerSwatch shown = ShownOverChecker(table, index, look);
    if (!IsSeeThrough(table, index))
        return QBrush(ToQColor(shown.overLight));
    // One tile of two by two squares is enough, as a pixmap brush repeats it over the whole area.
    // The light colour fills the tile first, and the dark one then covers the top-right and
    // bottom-left squares.
    QPixmap squares(2 * kCheckerSquare, 2 * kCheckerSquare);
    squares.fill(ToQColor(shown.overLight));
    QPainter painter(&squares);
    painter.fillRect(kCheckerSquare, 0, kCheckerSquare, kCheckerSquare, ToQColor(shown.overDark));
    painter.fillRect(0, kCheckerSquare, kCheckerSquare, kCheckerSquare, ToQColor(shown.overDark));
    return QBrush(squares);
}

// What the palette page says of the selection to a screen reader: the palette, the name and the
// index values, and a glass colour's filter and transmit.
QString SpokenSelection(const ColorTable& table, int index, int palette) {
    // A component for which IndexText gives no value is spoken as a question mark, so the sentence
    // keeps its form.
    auto value = [](const std::string& component) {
        return FromLocal(IndexText(component).value_or("?"));
    };
    // The palette number goes in first, on its own, because digits can't form a place marker. The
    // other four go in with one call, which replaces them in a single pass: a colour name that
    // contains "%3" is spoken as it stands.
    QString spoken = QStringLiteral("Palette %1: %2, red %3, green %4, blue %5")
                         .arg(palette)
                         .arg(FromLocal(table.ColorName[index]), value(table.ColorRed[index]),
                              value(table.ColorGreen[index]), value(table.ColorBlue[index]));
    if (IsSeeThrough(table, index)) {
        auto [filter, transmit] = SeeThroughComponents(table, index);
        spoken +=
            QStringLiteral(", filter %1, transmit %2").arg(FromLocal(filter), FromLocal(transmit));
    }
    return spoken;
}

} // namespace

// The name's own bytes are kept beside the label, which gets converted and fitted text, so that
// ShownColorName needn't be derived back from what is displayed.
void PaletteSelection::SetColorName(const std::string& name) {
    shownColorName_ = name;
    ui_.lblColorName->SetFittedText(FromLocal(name));
}

std::optional<int> PaletteSelection::EntryUnder(float x, float y) const {
    if (!state_.CurrentPalette)
        return std::nullopt;
    std::optional<Cell> cell = HitCell(x, y, TwipsPerPixel());
    if (!cell)
        return std::nullopt;
    const ColorTable& table = *state_.table;
    int index = EntryAt(*cell, *state_.CurrentPalette);
    // Entries count from 1, so an index equal to ColorCount is still valid. The range test has to
    // come first: it keeps the name from being looked up beyond the table when the last palette is
    // only partly filled.
    if (index > table.ColorCount || table.ColorName[index].empty())
        return std::nullopt;
    return index;
}

// A point without a named entry leaves the selection as it was. Otherwise the entry is handed on
// by name, and FindColor settles which index becomes current.
void PaletteSelection::SelectCell(float x, float y) {
    std::optional<int> index = EntryUnder(x, y);
    if (!index)
        return;
    const ColorTable& table = *state_.table;
    std::string name = table.ColorName[*index];
    ShowSwatch(name);
    ShowSelection(name);
    // The whole list is walked: of several matching entries the last one stays selected.
    for (int i = 0; i < ui_.lstSortName->count(); ++i) {
        const std::string& entry = table.ColorName[listEntries_[i]];
        // The plain search rules out most rows before IsWordIn is asked. An entry whose longer
        // text holds the name as a word matches too.
        if (entry.find(name) != std::string::npos && IsWordIn(entry, name))
            ui_.lstSortName->setCurrentRow(i);
    }
}

void PaletteSelection::ShowSwatch(const std::string& name) {
    if (name.empty())
        return;
    std::optional<int> i = FindColor(*state_.table, name);
    if (!i)
        return;
    // The label's palette is copied, changed in its Window brush alone and set again, so its other
    // colours stay. An empty or unknown name returns before this and keeps the earlier swatch.
    QPalette colours = ui_.picColor->palette();
    colours.setBrush(QPalette::Window, SwatchBrush(*state_.table, *i, state_.settings.Look));
    ui_.picColor->setPalette(colours);
}

// An unknown name changes nothing. The state is written first, since the caption, the spoken text
// and the box are all derived from it. The visible palette image is not switched here;
// ShowCurrentPalette does that.
void PaletteSelection::ShowSelection(const std::string& name) {
    std::optional<int> i = FindColor(*state_.table, name);
    if (!i)
        return;
    state_.CurrentIndex = *i;
    state_.CurrentPalette = PaletteOf(*i);
    ui_.lblPaletteNum->SetCaption(QString::number(*state_.CurrentPalette));
    SetColorName(state_.table->ColorName[*i]);
    ui_.lblRGB->SetFittedText(
        FromLocal(ComponentText(*state_.table, *i, ui_.chkIndex->isChecked())));
    // Naming the page again is what a screen reader announces as the selection moves.
    const QString spoken = SpokenSelection(*state_.table, *i, *state_.CurrentPalette);
    // Hidden images get the text as well, so whichever page is shown next already carries it.
    for (PaletteImage* image : ui_.imgSamples)
        image->setAccessibleName(spoken);
    ui_.picColor->setAccessibleDescription(spoken);
    Cell cell = CellOf(*i);
    // Cells count from 1: column 3 in row 2 puts the box at 100 + 300 * 2 = 700 and 640 + 300 * 1
    // = 940 twips.
    ui_.shpBox->move(ToPixels(kImageLeft + kBoxStep * (cell.column - 1)),
                     ToPixels(kImageTop + kBoxStep * (cell.row - 1)));
}

void PaletteSelection::SelectListEntry() {
    QList<QListWidgetItem*> selected = ui_.lstSortName->selectedItems();
    // Nothing is selected while the list is empty, for instance; the last shown colour then stays.
    if (selected.isEmpty())
        return;
    const std::string name =
        state_.table->ColorName[listEntries_[ui_.lstSortName->row(selected.front())]];
    ShowSwatch(name);
    ShowSelection(name);
}

// The reverse of ListEntry, by a search through the rows. Only the list's current row is set here;
// an index that has no row is ignored.
void PaletteSelection::SelectEntry(int index) {
    auto row = std::find(listEntries_.begin(), listEntries_.end(), index);
    if (row == listEntries_.end())
        return;
    ui_.lstSortName->setCurrentRow(static_cast<int>(row - listEntries_.begin()));
}

void PaletteSelection::ShowCurrentPalette() {
    if (!state_.CurrentPalette || !state_.PaletteCount)
        return;
    int shown = *state_.CurrentPalette;
    // Palettes count from 1 and element 0 is not one of them, so 13 elements serve palettes 1 to
    // 12. The smaller number wins, which keeps the subscripts below in range when there are more
    // palettes than elements.
    int last = std::min<int>(*state_.PaletteCount, static_cast<int>(ui_.imgSamples.size()) - 1);
    // The keyboard stays on the palette area when its page is turned.
    bool paletteFocused = std::any_of(ui_.imgSamples.begin(), ui_.imgSamples.end(),
                                      [](const PaletteImage* image) { return image->hasFocus(); });
    // The new page is shown and given the focus before the old one is hidden. In the other order
    // Qt would pass the focus of the hidden widget on to another one.
    if (shown <= last) {
        ui_.imgSamples[shown]->setVisible(true);
        if (paletteFocused)
            ui_.imgSamples[shown]->setFocus();
    }
    for (int i = 1; i <= last; ++i) {
        if (i != shown)
            ui_.imgSamples[i]->setVisible(false);
    }
}

void PaletteSelection::TurnPage(bool back) {
    if (!state_.CurrentPalette || !state_.PaletteCount)
        return;
    // Must be set before SelectCell, which reads CurrentPalette to tell which entry lies under the
    // point. The point (1, 1) is just inside the palette's top-left corner.
    state_.CurrentPalette = TurnPalette(*state_.CurrentPalette, *state_.PaletteCount, back);
    SelectCell(1, 1);
}

void PaletteSelection::ShowComponentText() {
    if (!state_.CurrentIndex)
        return;
    ui_.lblRGB->SetFittedText(
        FromLocal(ComponentText(*state_.table, *state_.CurrentIndex, ui_.chkIndex->isChecked())));
}

// True means that the key is one of those handled here, even if nothing moved, as when no palette
// is chosen yet.
bool PaletteSelection::StepByKey(int key) {
    if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
        TurnPage(key == Qt::Key_PageUp);
        return true;
    }
    struct Step {
        int key, rows, columns;
    };
    static constexpr Step kSteps[] = {
        {Qt::Key_Left, 0, -1}, {Qt::Key_Right, 0, 1}, {Qt::Key_Up, -1, 0}, {Qt::Key_Down, 1, 0}};
    const Step* step = std::find_if(std::begin(kSteps), std::end(kSteps),
                                    [key](const Step& s) { return s.key == key; });
    if (step == std::end(kSteps))
        return false;
    if (!state_.CurrentPalette)
        return true;
    // The selected cell, where the selection lies on the palette shown.
    Cell from;
    // With the selection on another palette, the step starts from a default Cell instead.
    if (state_.CurrentIndex && PaletteOf(*state_.CurrentIndex) == *state_.CurrentPalette)
        from = CellOf(*state_.CurrentIndex);
    float f = TwipsPerPixel();
    // The step goes through a point, made with the same scale that EntryUnder uses to find the
    // cell again. A key therefore follows the rules of a click: stepping onto a cell without a
    // named entry changes nothing.
    TwipsPoint point = PointIn(StepCell(from, step->rows, step->columns), f);
    SelectCell(point.x, point.y);
    return true;
}

} // namespace orvanel
